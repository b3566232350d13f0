#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> sequenceCore)
    : Tween(std::move(sequenceCore)) {}

detail::SequenceCore* Sequence::LiveSequence() const {
  return static_cast<detail::SequenceCore*>(Live());
}

Sequence Sequence::Append(const Tween& tween) {
  if (auto* sequence = LiveSequence()) sequence->Append(tween.core);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) {
  if (auto* sequence = LiveSequence()) sequence->Join(tween.core);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* sequence = LiveSequence()) sequence->Insert(atSeconds, tween.core);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (auto* sequence = LiveSequence()) sequence->AppendInterval(seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
  if (auto* sequence = LiveSequence()) sequence->PrependInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* sequence = LiveSequence()) sequence->AppendCallback(std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* sequence = LiveSequence()) sequence->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
