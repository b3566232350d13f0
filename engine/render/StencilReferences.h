#pragma once

#include <map>
#include <vector>

namespace engine {

// The stencil buffer holds 8 bits, while materials name their "_StencilRef" freely (a counter
// handing out references may run into the thousands). Each camera's draw gives the distinct
// non-zero references it meets values of their own, 1 to 255 in ascending order of reference,
// so two masks seen together never share a value however far apart their references are; 0
// stays 0, the cleared buffer. Past 255 distinct references in one view, values are shared
// again (the view cannot tell them apart).
class StencilReferences {
 public:
  static constexpr int MAX_VALUES = 255;

  // Forgets the previous view's references and assigns these.
  void Assign(std::vector<int> references);
  // The stencil value of a reference; one not assigned keeps its low 8 bits.
  int Value(int reference) const;

 private:
  std::map<int, int> values;
};

}  // namespace engine
