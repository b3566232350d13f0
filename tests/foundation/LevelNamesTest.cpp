// Level and section names: both name formats with their padding and sign rules, the lenient
// level parse and the strict section parse, what reads as a number in either, printing, and an
// equality that no invalid value satisfies.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "src/foundation/LevelMetadata.h"
#include "src/foundation/ResourceHandler.h"

namespace game {
namespace {

TEST(LevelNames, BuildersPadTheNumbersAndMarkMissingOnes) {
  struct Case {
    int id;
    int version;
    std::string prefix;
    std::string name;
  };
  // The three digits of the id are a minimum width: 3 becomes 003, while 1234 keeps all four. An
  // id of -1 leaves a bare underscore in place of the digits, so -1 with version 2 gives "__v02",
  // and a version of -1 leaves nothing after the v.
  const Case levels[] = {
      {3, 1, "", "003_v01"},
      {12, 1, "", "012_v01"},
      {1234, 1, "", "1234_v01"},
      {-1, 2, "", "__v02"},
      {5, -1, "", "005_v"},
      {12, -1, "", "012_v"},
      {15, 2, "bonus", "bonus_015_v02"},
      {1, 4, "hardstart", "hardstart_001_v04"},
      {-1, -1, "", "__v"},
  };
  for (const Case& c : levels) {
    EXPECT_EQ(ResourceHandler::GetLevelResourceName(c.id, c.version, c.prefix), c.name) << c.name;
  }
  // Sections make no sign test: the minus goes before the padded digits.
  EXPECT_EQ(ResourceHandler::GetLevelResourceName(12, 1, "Mid", 3), "012_v01_Mid_3");
  EXPECT_EQ(ResourceHandler::GetLevelResourceName(75, 1, "Mid", 1), "075_v01_Mid_1");
  // Padding counts digits without the sign, so -12 becomes -012 and -1 becomes -01. The section
  // number is not padded at all.
  EXPECT_EQ(ResourceHandler::GetLevelResourceName(-12, -1, "End", -2), "-012_v-01_End_-2");
  EXPECT_EQ(ResourceHandler::GetLevelSectionsPoolFolderName("Tiled"), "000_Tiled");
  // An empty pool name yields an empty folder name, not a bare "000_".
  EXPECT_EQ(ResourceHandler::GetLevelSectionsPoolFolderName(""), "");
  EXPECT_EQ(ResourceHandler::GetLevelResourcePath("003_v01"), "LevelPrefabs/003_v01/003_v01");
  // Naming a pool puts its folder between the root and the section's own folder; the section name
  // still appears twice, as folder and as file.
  EXPECT_EQ(ResourceHandler::GetLevelResourcePath("075_v01_Mid_1", "Tiled"),
            "LevelPrefabs/000_Tiled/075_v01_Mid_1/075_v01_Mid_1");
}

// One rule for both parsers: an optional sign, then digits; no blanks, nothing else.
TEST(LevelNames, NumbersInNamesAreASignAndDigitsOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // An empty optional means "not a number", which keeps a failure apart from a real 0. The last
  // two values sit on either side of the int limit: one past it is refused, not wrapped or
  // clamped.
  const Case cases[] = {
      {"012", 12},       {"+12", 12}, {"-12", -12}, {"0", 0},    {"", {}},
      {"+", {}},         {"-", {}},   {" 12", {}},  {"12 ", {}}, {"1 2", {}},
      {"0x1", {}},       {"1.0", {}}, {"v01", {}},  {"٣", {}},   {"2147483647", 2147483647},
      {"2147483648", {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNameInteger(c.text), c.value) << "'" << c.text << "'";
  }
  LevelMetadata result;
  // " 15" is three characters wide, just like "015", so it is the blank that gets it refused and
  // not the length.
  EXPECT_FALSE(ResourceHandler::TryParseLevelSceneName(" 15_v02", result));
  EXPECT_FALSE(ResourceHandler::TryParseLevelSectionSceneName("012_v01_Mid_ 3", "", "", result));
  EXPECT_TRUE(ResourceHandler::TryParseLevelSectionSceneName("012_v01_Mid_+3", "", "", result));
  EXPECT_EQ(result.sectionNumber, 3);
  EXPECT_TRUE(ResourceHandler::TryParseLevelSectionSceneName("012_v01_Mid_-3", "", "", result));
  // A minus is accepted in a section number, unlike in the level parse, where a negative id fails.
  EXPECT_EQ(result.sectionNumber, -3);
}

TEST(LevelNames, TheLevelParseIsLenient) {
  struct Case {
    const char* path;
    bool ok;
    int id;
    int version;
    std::string prefix;
  };
  // Folder and extension are dropped first, then the name must split at its underscores into two
  // pieces (id, version) or three (prefix, id, version). Failing rows list -1 and an empty prefix
  // only to fill the struct.
  const Case cases[] = {
      {"Levels/015_v02.object.json", true, 15, 2, ""},
      {"015_v02", true, 15, 2, ""},
      {"bonus_015_v02", true, 15, 2, "bonus"},
      {"hardstart_001_v04", true, 1, 4, "hardstart"},
      // The version piece reads with every v as 0: "0v2" is "002".
      {"race_012_0v2", true, 12, 2, "race"},
      {"015v02", false, -1, -1, ""},         // one piece
      {"a_b_c_d", false, -1, -1, ""},        // four pieces
      {"1234_v01", false, -1, -1, ""},       // id 123 from the first three, but no version
      {"ab_v01", false, -1, -1, ""},         // no id
      {"-12_v01", false, -1, -1, ""},        // a negative id
      {"bonus_015_V02", false, -1, -1, ""},  // only a lower-case v reads as 0
      {"012_vxx", false, -1, -1, ""},        // seven characters whose end is no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LevelMetadata result;
    // ASSERT leaves the whole test at the first mismatch, so the rows after it do not run; the
    // trace above names the row that failed.
    ASSERT_EQ(ResourceHandler::TryParseLevelSceneName(c.path, result), c.ok);
    EXPECT_EQ(result.isValid, c.ok);
    if (!c.ok) {
      // The invalid value of the constructor, which keeps the names.
      EXPECT_EQ(result.levelID, -1);
      EXPECT_EQ(result.levelVersion, -1);
      EXPECT_EQ(result.sectionNumber, -1);
      continue;
    }
    EXPECT_EQ(result.levelID, c.id);
    EXPECT_EQ(result.levelVersion, c.version);
    EXPECT_EQ(result.levelPrefix, c.prefix);
    // A whole level carries no section, which shows as type none with number -1, not 0, since 0 is
    // a usable section number.
    EXPECT_EQ(result.sectionType, LevelSectionType::none);
    EXPECT_EQ(result.sectionNumber, -1);
    EXPECT_FALSE(result.hasPortal || result.isUnique || result.hasHardSection);
  }

  LevelMetadata result;
  ASSERT_TRUE(ResourceHandler::TryParseLevelSceneName("Levels/015_v02.object.json", result));
  EXPECT_EQ(result.levelSceneName, "015_v02");
  // Every occurrence of the file name goes; the trailing "/" stays.
  EXPECT_EQ(result.levelScenePath, "Levels/");
  // The extractors can be called on fragments: an id is found without any version behind it, and
  // -1 reports that there is none.
  EXPECT_EQ(ResourceHandler::ExtractLevelID("12"), 12);
  EXPECT_EQ(ResourceHandler::ExtractLevelID("ab"), -1);
  EXPECT_EQ(ResourceHandler::ExtractLevelVersion("003_v01"), 1);
  // The extractor tells "no prefix" by an empty optional, whereas the parsed metadata stores an
  // empty string for the same kind of name.
  EXPECT_EQ(ResourceHandler::ExtractLevelPrefix("003_v01"), std::nullopt);
}

TEST(LevelNames, TheSectionParseIsStrict) {
  struct Case {
    const char* name;
    bool ok;
  };
  // The id needs exactly three digits and the version exactly two after a v or V. Type names are
  // case-sensitive, flags are not. Flags form one fifth piece joined by "+", where repeats are
  // accepted but an empty or unknown flag fails: "p+" ends in an empty one, and "p_u" makes a
  // sixth piece.
  const Case cases[] = {
      {"075_v01_Mid_1", true},      {"075_V01_Mid_1", true},      {"012_V01_End_1", true},
      {"012_v01_Start_2_U", true},  {"075_v01_Mid_1_p+HD", true}, {"075_v01_Mid_1_u+p+u", true},
      {"075_v01_none_0", true},     {"075_v01_2_1", true},  // a type by its value
      {"75_v01_Mid_1", false},      {"0075_v01_Mid_1", false},    {"075_v1_Mid_1", false},
      {"075_x01_Mid_1", false},     {"075_v01_mid_1", false},     {"075_v01_Mid_1_", false},
      {"075_v01_Mid_1_x", false},   {"075_v01_Mid_1_p+x", false}, {"075_v01_Mid_1_p+", false},
      {"075_v01_Mid_1_p_u", false}, {"075_v01_Mid", false},       {"075_v01_7_1", false},
      {"075_v01_Mid_one", false},   {"abc_v01_Mid_1", false},
  };
  for (const Case& c : cases) {
    LevelMetadata result;
    EXPECT_EQ(ResourceHandler::TryParseLevelSectionSceneName(c.name, "Path/", "Tiled", result),
              c.ok)
        << c.name;
    EXPECT_EQ(result.isValid, c.ok) << c.name;
    // Name and path are filled in even when the parse fails, so a caller can still report which
    // section was refused.
    EXPECT_EQ(result.levelSceneName, c.name);
    EXPECT_EQ(result.levelScenePath, "Path/");
  }

  LevelMetadata section;
  ASSERT_TRUE(
      ResourceHandler::TryParseLevelSectionSceneName("012_v01_Mid_3_p+hd", "", "Tiled", section));
  EXPECT_EQ(section.levelID, 12);
  EXPECT_EQ(section.levelVersion, 1);
  EXPECT_EQ(section.sectionType, LevelSectionType::Mid);
  EXPECT_EQ(section.sectionNumber, 3);
  EXPECT_EQ(section.sectionPoolName, "Tiled");
  // Section names have no place for a prefix, so the field stays empty.
  EXPECT_EQ(section.levelPrefix, "");
  EXPECT_TRUE(section.hasPortal);
  EXPECT_FALSE(section.isUnique);
  EXPECT_TRUE(section.hasHardSection);

  // The path form: the pool is the folder holding the file.
  ASSERT_TRUE(ResourceHandler::TryParseLevelSectionSceneName(
      "Authoring/Tiled/022_v01_Mid_2_U+P.object.json", section));
  // This form takes no path or pool argument. It splits the text at the last slash, strips the
  // extension and takes the pool from the innermost folder: "Authoring/Tiled/" gives "Tiled".
  EXPECT_EQ(section.levelSceneName, "022_v01_Mid_2_U+P");
  EXPECT_EQ(section.levelScenePath, "Authoring/Tiled/");
  EXPECT_EQ(section.sectionPoolName, "Tiled");

  // A value of type none names the whole level.
  ASSERT_TRUE(ResourceHandler::TryParseLevelSectionSceneName("075_v01_none_0", "", "", section));
  EXPECT_EQ(section.GetLevelTemplateName(), "075_v01");
}

TEST(LevelNames, PrintingPutsTheFlagsInTheirOrderAndMarksInvalidValues) {
  LevelMetadata section;
  ASSERT_TRUE(ResourceHandler::TryParseLevelSectionSceneName("022_v01_Mid_2_U+P", "", "", section));
  // Flags print in capitals in the fixed order P, U, HD, whatever order they were read in, so the
  // printed text can differ from the parsed name.
  EXPECT_EQ(section.ToString(), "022_v01_Mid_2_P+U");
  ASSERT_TRUE(
      ResourceHandler::TryParseLevelSectionSceneName("022_v01_End_0_hd+u+p", "", "", section));
  EXPECT_EQ(section.ToString(), "022_v01_End_0_P+U+HD");
  LevelMetadata level;
  ASSERT_TRUE(ResourceHandler::TryParseLevelSceneName("bonus_007_v01", level));
  EXPECT_EQ(level.ToString(), "bonus_007_v01");
  // The two constructors mark an invalid value differently: the one given names sets id and
  // version to -1, which print as blanks, while the default one leaves zeros, which print as 000
  // and 00. Only the "(invalid)" suffix tells the latter from a real level 0.
  EXPECT_EQ(LevelMetadata("name", "path").ToString(), "__v(invalid)");
  EXPECT_EQ(LevelMetadata().ToString(), "000_v00(invalid)");
  LevelMetadata flagged("x", "");
  flagged.isUnique = true;
  EXPECT_EQ(flagged.ToString(), "__v_U(invalid)");
}

TEST(LevelNames, EqualityNeedsTwoValidValuesAndIgnoresFlagsAndPlaces) {
  // The check inside is an EXPECT because an ASSERT returns without a value, which a lambda
  // returning metadata cannot do.
  auto parse = [](const char* name, const char* pool, const char* path = "") {
    LevelMetadata value;
    EXPECT_TRUE(ResourceHandler::TryParseLevelSectionSceneName(name, path, pool, value)) << name;
    return value;
  };
  const LevelMetadata plain = parse("075_v01_Mid_1", "Tiled");
  EXPECT_EQ(plain, parse("075_v01_Mid_1_p+u+hd", "Tiled", "Elsewhere/"));
  EXPECT_NE(plain, parse("075_v01_Mid_1", "Other"));
  EXPECT_NE(plain, parse("075_v01_Mid_2", "Tiled"));
  EXPECT_NE(plain, parse("075_v01_End_1", "Tiled"));
  EXPECT_NE(plain, parse("075_v02_Mid_1", "Tiled"));
  // Equal values must hash alike, so the hash has to ignore the flags just as equality does;
  // otherwise an unordered set could hold both.
  EXPECT_EQ(plain.GetHashCode(), parse("075_v01_Mid_1_p", "Tiled").GetHashCode());

  LevelMetadata whole;
  ASSERT_TRUE(ResourceHandler::TryParseLevelSceneName("bonus_075_v01", whole));
  LevelMetadata other;
  ASSERT_TRUE(ResourceHandler::TryParseLevelSceneName("075_v01", other));
  EXPECT_NE(whole, other);  // the prefix counts

  const LevelMetadata invalid("075_v01_Mid_1", "");
  // Equality is deliberately not reflexive here: an invalid value differs even from itself. Code
  // that searches by equality therefore cannot find one.
  EXPECT_FALSE(invalid == invalid);
  EXPECT_TRUE(invalid != invalid);
  EXPECT_FALSE(LevelMetadata() == LevelMetadata());
  LevelMetadata failed;
  EXPECT_FALSE(ResourceHandler::TryParseLevelSectionSceneName("075_v01_mid_1", "", "", failed));
  EXPECT_NE(failed, failed);

  // Valid values key a set as expected.
  std::unordered_set<LevelMetadata> set{plain, parse("075_v01_Mid_1_u", "Tiled")};
  // The two entries differ only in the U flag, so the second counts as a duplicate and is dropped.
  EXPECT_EQ(set.size(), 1u);
}

}  // namespace
}  // namespace game
