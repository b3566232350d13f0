#include "app/tools/levelcompose/SectionCuts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "app/tools/levelcompose/CourseBuilder.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/LevelMeshItem.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/LevelSectionsProgression.h"

namespace vantu::compose {
namespace {

using game::LevelFileDocument;
using game::LevelFileItem;
using game::LevelMetadata;
using game::OrientedPoint;

// A marker the cut fails to put in its flagged section costs more than any imbalance.
constexpr double MISPLACED = 1e12;
// Where the ball starts a section that has no start platform: over its first metre.
constexpr float SPAWN_AHEAD = 1.0f;
constexpr float SPAWN_HEIGHT = 0.55f;

// The table's row as pool entries: the scene name with its flags, the folder it lives in.
std::vector<LevelMetadata> RowSections(int levelID) {
  std::vector<LevelMetadata> row =
      game::LevelSectionsProgression::GetLevelSectionsOldLevels(levelID);
  for (LevelMetadata& section : row) {
    const std::string path = game::ResourceHandler::GetLevelResourcePath(
        section.GetLevelTemplateName(), section.sectionPoolName);
    section.levelScenePath = path.substr(0, path.rfind('/') + 1);
  }
  return row;
}

// The sections with the pieces [first[j], first[j + 1]): lengths as even as the flagged markers
// allow. required[s] is the section piece s must fall in, -1 for any; a section begins only on a
// piece that canBegin (never over the gap of a jump: its start must stand on ground). Empty when
// no cut fits.
std::vector<size_t> PlanCuts(const std::vector<float>& lengths, const std::vector<int>& required,
                             const std::vector<bool>& canBegin, size_t sections) {
  const size_t pieces = lengths.size();
  double total = 0;
  for (float length : lengths) total += length;
  const double even = total / static_cast<double>(sections);
  constexpr double NONE = std::numeric_limits<double>::infinity();
  // cost[j][p]: the first p pieces in j sections; from[j][p]: where section j - 1 began.
  std::vector<std::vector<double>> cost(sections + 1, std::vector<double>(pieces + 1, NONE));
  std::vector<std::vector<size_t>> from(sections + 1, std::vector<size_t>(pieces + 1, 0));
  cost[0][0] = 0;
  for (size_t j = 1; j <= sections; ++j) {
    for (size_t p = j; p <= pieces; ++p) {
      double length = 0;
      double misplaced = 0;
      for (size_t q = p; q-- > j - 1;) {
        length += lengths[q];
        if (required[q] >= 0 && static_cast<size_t>(required[q]) != j - 1) misplaced += MISPLACED;
        if (cost[j - 1][q] == NONE || (q > 0 && !canBegin[q])) continue;
        const double c = cost[j - 1][q] + (length - even) * (length - even) + misplaced;
        if (c < cost[j][p]) {
          cost[j][p] = c;
          from[j][p] = q;
        }
      }
    }
  }
  if (cost[sections][pieces] == NONE) return {};
  std::vector<size_t> first(sections + 1, pieces);
  for (size_t j = sections, p = pieces; j > 0; --j) {
    first[j - 1] = from[j][p];
    p = from[j][p];
  }
  return first;
}

class LevelCut {
 public:
  explicit LevelCut(const Composition& level) : level(level) {}

  bool Run(std::vector<Section>& sections, std::string& error) {
    const std::vector<LevelMetadata> row = RowSections(level.document->Id());
    const size_t pieces = level.spans.size();
    if (pieces < row.size()) {
      error = "the level lays " + std::to_string(pieces) + " pieces; its row of the old levels' " +
              "table needs " + std::to_string(row.size()) + " sections";
      return false;
    }
    if (!Measure(error)) return false;
    std::vector<float> lengths;
    for (const CourseSpan& span : level.spans) lengths.push_back(span.length);
    // A section begins on its own ground: never over a jump's gap, and where it can, not on a
    // link (the width it changes to belongs to the piece before).
    std::vector<bool> onGround(pieces, true);
    std::vector<bool> onOwnGround(pieces, true);
    for (const GroundItem& ground : level.ground) {
      const auto span = static_cast<size_t>(ground.span);
      if (span >= pieces || ground.id != FirstGround(span)) continue;
      onGround[span] = !ground.afterGap;
      onOwnGround[span] = onGround[span] && TypeOf(ground.id) != "LevelTerrainLink";
    }
    std::vector<size_t> first = PlanCuts(lengths, Required(row), onOwnGround, row.size());
    if (first.empty()) first = PlanCuts(lengths, Required(row), onGround, row.size());
    if (first.empty()) {
      error = "the level's pieces cannot be cut into its row's " + std::to_string(row.size()) +
              " sections";
      return false;
    }
    for (size_t j = 0; j < row.size(); ++j) {
      Section section;
      section.metadata = row[j];
      section.output = std::string(SectionCuts::FOLDER) + "/" + row[j].GetLevelTemplateName() +
                       std::string(game::LevelFile::EXTENSION);
      if (!Build(j, first[j], first[j + 1], j + 1 == row.size(), section, error)) {
        error = row[j].ToString() + ": " + error;
        return false;
      }
      sections.push_back(std::move(section));
    }
    return true;
  }

 private:
  const std::vector<LevelFileItem>& Items() const { return level.document->items; }

  // The first ground item of a piece, none past the last.
  const LevelFileItem* NextGround(size_t piece) const {
    const int32_t id = piece < level.spans.size() ? FirstGround(piece) : 0;
    for (const LevelFileItem& item : Items()) {
      if (id != 0 && item.id == id) return &item;
    }
    return nullptr;
  }

  std::string TypeOf(int32_t id) const {
    for (const LevelFileItem& item : Items()) {
      if (item.id == id) return item.type;
    }
    return "";
  }

  int32_t FirstGround(size_t span) const {
    for (const GroundItem& ground : level.ground) {
      if (static_cast<size_t>(ground.span) == span) return ground.id;
    }
    return 0;
  }

  // Which piece each item belongs to: its own span, else its anchor's (the markers stand on the
  // ground), else the piece of the ground nearest to it; what comes before the first piece (the
  // start) belongs to the first.
  bool Measure(std::string& error) {
    const std::vector<LevelFileItem>& items = Items();
    std::map<int32_t, size_t> indexOf;
    for (size_t i = 0; i < items.size(); ++i) indexOf[items[i].id] = i;
    pieceOf.assign(items.size(), -1);
    for (size_t s = 0; s < level.spans.size(); ++s) {
      for (size_t i = level.spans[s].firstItem; i < level.spans[s].endItem; ++i) {
        pieceOf[i] = static_cast<int>(s);
      }
    }
    for (size_t i = 0; i < items.size() && i < level.spans.front().firstItem; ++i) pieceOf[i] = 0;

    game::LevelFile::Loaded loaded = game::LevelFile::Build(*level.document);
    if (!loaded.controller) {
      error = loaded.error.empty() ? "the level does not build" : loaded.error;
      game::LevelFile::End();
      return false;
    }
    std::map<int32_t, game::LevelItem*> built;
    for (game::LevelItem* item :
         loaded.controller->GetGameObject()->GetComponentsInChildren<game::LevelItem>(true)) {
      built[item->instanceId] = item;
    }
    for (const LevelFileItem& item : items) {
      auto found = built.find(item.id);
      if (found == built.end()) continue;
      engine::Transform* t = found->second->GetTransform();
      placed[item.id] = OrientedPoint(t->GetPosition(), t->GetRotation());
      if (item.anchorParent != 0) frames[item.id] = found->second->GetAnchorFrame();
    }
    engine::DestroyImmediate(loaded.controller->GetGameObject());
    game::LevelFile::End();

    for (size_t i = 0; i < items.size(); ++i) {
      if (pieceOf[i] >= 0) continue;
      // Up the anchors to an item of a piece.
      size_t at = i;
      for (int guard = 0; guard < 64 && pieceOf[at] < 0 && items[at].anchorParent != 0; ++guard) {
        auto parent = indexOf.find(items[at].anchorParent);
        if (parent == indexOf.end()) break;
        at = parent->second;
      }
      pieceOf[i] = pieceOf[at] >= 0 ? pieceOf[at] : NearestSegment(items[i].id);
    }
    return true;
  }

  int NearestSegment(int32_t id) const {
    const auto self = placed.find(id);
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    if (self == placed.end()) return best;
    for (const GroundItem& ground : level.ground) {
      const auto it = placed.find(ground.id);
      if (it == placed.end()) continue;
      const float d = glm::length(it->second.position - self->second.position);
      if (d < bestDistance) {
        bestDistance = d;
        best = ground.span;
      }
    }
    return best;
  }

  // The flagged markers' pieces: the hardcore anchoring point and entry in the first "hd"
  // section, the world portal's place in the first "p" one.
  std::vector<int> Required(const std::vector<LevelMetadata>& row) const {
    int hard = -1;
    int portal = -1;
    for (size_t j = row.size(); j-- > 0;) {
      if (row[j].hasHardSection) hard = static_cast<int>(j);
      if (row[j].hasPortal) portal = static_cast<int>(j);
    }
    std::vector<int> required(level.spans.size(), -1);
    for (size_t i = 0; i < Items().size(); ++i) {
      const LevelFileItem& item = Items()[i];
      const bool hardMarker = item.type == "LevelAnchoringPoint" ||
                              item.tag == game::LevelMeshItem::TAG_HARDCORE_SECTION;
      const int want = hardMarker ? hard : item.type == "LevelPortalLocation" ? portal : -1;
      if (want >= 0 && pieceOf[i] >= 0) required[static_cast<size_t>(pieceOf[i])] = want;
    }
    return required;
  }

  bool Build(size_t index, size_t firstPiece, size_t endPiece, bool last, Section& section,
             std::string& error) {
    const LevelFileDocument& whole = *level.document;
    LevelFileDocument document;
    document.name = section.metadata.GetLevelTemplateName();
    document.pool = section.metadata.sectionPoolName;
    document.controller = whole.controller;
    document.level = whole.level;
    document.level.prefix.clear();
    document.level.cameraPaths.clear();
    std::set<int32_t> kept;
    for (size_t i = 0; i < Items().size(); ++i) {
      const int piece = pieceOf[i];
      if (piece >= static_cast<int>(firstPiece) && piece < static_cast<int>(endPiece)) {
        kept.insert(Items()[i].id);
      }
    }
    const int32_t levelIds = HighestId(whole);
    int32_t firstGround = 0;
    int32_t lastGround = 0;
    for (const GroundItem& ground : level.ground) {
      if (ground.span < static_cast<int32_t>(firstPiece) ||
          ground.span >= static_cast<int32_t>(endPiece)) {
        continue;
      }
      if (firstGround == 0) firstGround = ground.id;
      lastGround = ground.id;
      GroundItem own = ground;
      own.span -= static_cast<int32_t>(firstPiece);
      section.composition.ground.push_back(own);
    }
    if (firstGround == 0) {
      error = "its pieces lay no ground";
      return false;
    }
    int spawnpoints = 0;
    int keys = 0;
    for (const LevelFileItem& original : Items()) {
      if (!kept.contains(original.id)) continue;
      LevelFileItem item = original;
      // An item hung on one that another section keeps stands where the level has it.
      if (item.anchorParent != 0 && !kept.contains(item.anchorParent)) {
        const auto where = placed.find(item.id);
        if (where == placed.end()) {
          error = "item " + std::to_string(item.id) + " does not build";
          return false;
        }
        const OrientedPoint& pose = where->second;
        item.anchorParent = 0;
        item.anchorSurface = -1;
        item.anchorPoint = {0.5f, 0.5f};
        item.offsetPosition = pose.position;
        item.offsetRotation = pose.rotation;
      }
      std::erase_if(item.children, [&](int32_t child) { return !kept.contains(child); });
      // The root numbers spawnpoints in course order; keys are renumbered here, 0 to n-1.
      if (item.type == "LevelSpawnpoint") ++spawnpoints;
      if (item.type == "LevelCollectableKey") {
        if (keys == 0) {
          item.settings.erase("difficulty");
        } else {
          item.settings["difficulty"] = keys;
        }
        ++keys;
      }
      document.items.push_back(std::move(item));
    }
    // Every section can be respawned in.
    if (spawnpoints == 0) {
      const GroundItem* open = nullptr;
      for (const GroundItem& ground : section.composition.ground) {
        if (!open && ground.use == GroundUse::Open) open = &ground;
      }
      LevelFileItem spawnpoint;
      spawnpoint.type = "LevelSpawnpoint";
      spawnpoint.name = "Spawnpoint";
      spawnpoint.templatePath = AuthoringTemplate("LevelSpawnpoint");
      spawnpoint.anchorParent = open ? open->id : firstGround;
      spawnpoint.anchorSurface = 2;
      spawnpoint.anchorPoint = {0.5f, 0.3f};
      spawnpoint.offsetRotation = CourseBuilder::ON_TOP;
      AppendItem(document, std::move(spawnpoint), levelIds);
    }
    // The level's start and finish stay with its first and last section; the joints between
    // sections are the poses where the level's pieces meet.
    if (index > 0) {
      const auto frame = frames.find(firstGround);
      if (frame == frames.end()) {
        error = "its first piece hangs on nothing";
        return false;
      }
      const OrientedPoint& joint = frame->second;
      document.level.pointStart = joint;
      document.level.spawnPointStart = OrientedPoint(
          joint.position + joint.forward() * SPAWN_AHEAD + engine::Vector3(0, SPAWN_HEIGHT, 0),
          joint.rotation);
    }
    if (!last) {
      // The finish hangs where the next section's first piece hangs, so the two meet on one
      // pose whichever way that piece was laid.
      LevelFileItem finish;
      finish.type = "LevelDummyFinish";
      finish.name = "Dummy Finish";
      finish.templatePath = AuthoringTemplate("LevelDummyFinish");
      finish.anchorParent = lastGround;
      finish.anchorSurface = 1;
      if (const LevelFileItem* next = NextGround(endPiece);
          next && kept.contains(next->anchorParent)) {
        finish.anchorParent = next->anchorParent;
        finish.anchorSurface = next->anchorSurface;
        finish.anchorPoint = next->anchorPoint;
      }
      AppendItem(document, std::move(finish), levelIds);
    }
    // Read back as the baker will: a reference the cut left dangling fails here.
    const std::string text = game::LevelFile::Write(document);
    game::LevelFile::ReadResult read = game::LevelFile::Read(text, document.name);
    if (!read.document) {
      error = read.error;
      return false;
    }
    for (size_t s = firstPiece; s < endPiece; ++s)
      section.composition.spans.push_back(level.spans[s]);
    for (const CourseSpan& span : section.composition.spans)
      section.composition.length += span.length;
    section.composition.document = std::move(*read.document);
    return true;
  }

  const Composition& level;
  std::vector<int> pieceOf;
  std::map<int32_t, OrientedPoint> placed;
  std::map<int32_t, OrientedPoint> frames;
};

}  // namespace

std::vector<std::string> SectionCuts::RowOf(const Recipe& recipe) {
  if (!recipe.prefix.empty() || !recipe.pool.empty()) return {};
  game::LevelMetadata name;
  if (!game::ResourceHandler::TryParseLevelSceneName(recipe.name, name) ||
      !name.levelPrefix.empty() || name.levelVersion != 1) {
    return {};
  }
  const auto& table = game::LevelSectionsProgression::oldProgression();
  const auto row = table.find(name.levelID);
  return row == table.end() ? std::vector<std::string>{} : row->second;
}

bool SectionCuts::Cut(const Recipe& recipe, const Composition& level,
                      std::vector<Section>& sections, std::string& error) {
  sections.clear();
  if (RowOf(recipe).empty()) return true;
  if (!level.document || level.spans.empty()) {
    error = "no course to cut";
    return false;
  }
  LevelCut cut(level);
  return cut.Run(sections, error);
}

std::string SectionCuts::PoolDetailsText() {
  game::LevelSectionsPoolDetails details;
  details.Init();
  for (const auto& [id, row] : game::LevelSectionsProgression::oldProgression()) {
    for (const LevelMetadata& section : RowSections(id)) details.RegisterLevelSection(section);
  }
  return engine::JsonRecord::Write(details, true) + "\n";
}

}  // namespace vantu::compose
