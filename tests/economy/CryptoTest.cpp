// Record seals, the seal settings, and the record cipher.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/math/Random.h"
#include "src/economy/Crypto.h"
#include "src/economy/SealSettings.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Checks how sealing, encryption and their settings depend on each other. SealSettings supplies a
// seal text and a cipher marker; Crypto appends an MD5 seal to readable records and encrypts
// others under a key derived from the same seal text. The settings are shared static state, so a
// change made through seal.json or Use affects the seal and cipher calls that follow it. Tests
// that need failures to be visible capture the log around the call.
class CryptoTest : public SaveDataFixture {};

// Written out as a literal instead of being computed, so that a change to the hash or to the
// built-in seal text shows up here.
constexpr const char* GOLDEN_SEAL = "12dfa8900a6580c7cd5abe35237f8fe4";

// Upper-case digits count as wrong, because seals are compared by exact case. An empty text
// passes, so the caller checks the length first.
bool IsLowerHex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST_F(CryptoTest, TheBuiltInSealNeverChanges) {
  // Every stored record depends on these: a change here is a format change.
  EXPECT_EQ(Crypto::ConvertToSecuredText("{\"version\":666}"),
            "{\"version\":666}" + std::string(GOLDEN_SEAL));
  EXPECT_TRUE(SealSettings::IsSealTextForm(SealSettings::BuiltInSealText()));
  EXPECT_TRUE(SealSettings::IsCipherMarkerForm(SealSettings::BuiltInCipherMarker()));
}

TEST_F(CryptoTest, SealsAreLowerCaseMd5OfTextAndSealText) {
  // An empty record leaves nothing but the 32-character seal, so the hashed input is the seal text
  // alone.
  const std::string sealed = Crypto::ConvertToSecuredText("");
  ASSERT_EQ(sealed.size(), 32u);
  EXPECT_TRUE(IsLowerHex(sealed));
  EXPECT_EQ(sealed, engine::Md5::Hex(SealSettings::SealText()));
  // Starting from "stale" shows that a successful call overwrites the payload even when the record
  // is empty.
  std::string payload = "stale";
  EXPECT_TRUE(Crypto::ConvertFromSecuredText(sealed, payload));
  EXPECT_EQ(payload, "");
}

TEST_F(CryptoTest, AnyChangedCharacterBreaksTheSeal) {
  const std::string record = "{\"coins\":1250,\"name\":\"Åsa\"}";
  const std::string sealed = Crypto::ConvertToSecuredText(record);
  std::string payload;
  ASSERT_TRUE(Crypto::ConvertFromSecuredText(sealed, payload));
  EXPECT_EQ(payload, record);
  // Flipping the lowest bit guarantees that the byte differs. The loop covers the record,
  // including both UTF-8 bytes of its non-ASCII letter, and then the seal. A refused text must
  // also empty the payload, so a caller cannot go on with an earlier record.
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    payload = "stale";
    EXPECT_FALSE(Crypto::ConvertFromSecuredText(changed, payload)) << "at " << i;
    EXPECT_EQ(payload, "");
  }
  // Only the seal is raised to upper case; the record in front stays the same, so the refusal
  // comes from case alone. The ASSERT_NE guards against a seal made of digits only, for which this
  // check would prove nothing.
  std::string upper = sealed;
  for (size_t i = record.size(); i < upper.size(); ++i) {
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
  }
  ASSERT_NE(upper, sealed);
  EXPECT_FALSE(Crypto::ConvertFromSecuredText(upper, payload));
  EXPECT_FALSE(Crypto::ConvertFromSecuredText(sealed.substr(1), payload));
  // One character short of a seal, so there is nothing to split into record and seal.
  EXPECT_FALSE(Crypto::ConvertFromSecuredText(std::string(31, 'a'), payload));
}

TEST_F(CryptoTest, OtherSealSettingsRejectRecordsSealedWithTheBuiltIns) {
  const std::string sealed = Crypto::ConvertToSecuredText("{}");
  folder.Write(
      "seal.json",
      R"({"sealText": " a b c d e f g h i j", "cipherMarker": "ABCDEFGHIJKLMNOPQRSTUVWX"})");
  // Reset makes the next read of the settings pick up the file just written. The record above was
  // sealed before that, under the built-in seal text.
  SealSettings::Reset();
  EXPECT_EQ(SealSettings::SealText(), " a b c d e f g h i j");
  EXPECT_EQ(SealSettings::CipherMarker(), "ABCDEFGHIJKLMNOPQRSTUVWX");
  std::string payload;
  EXPECT_FALSE(Crypto::ConvertFromSecuredText(sealed, payload));
  EXPECT_TRUE(Crypto::ConvertFromSecuredText(Crypto::ConvertToSecuredText("{}"), payload));
}

TEST_F(CryptoTest, MalformedSealSettingsKeepTheBuiltInsWithoutShowingValues) {
  // The ok field is the expected result of LoadFrom; the two kept fields tell whether each
  // built-in value is still in force. The settings are judged one by one: in the second row "ab"
  // is refused and the load reports failure, yet the valid marker beside it is taken. The last row
  // shows that a setting left out is no failure.
  struct Case {
    const char* file;
    bool ok;
    bool sealKept;
    bool markerKept;
  };
  const Case cases[] = {
      {"not json", false, true, true},
      {R"({"sealText": "ab", "cipherMarker": "ABCDEFGHIJKLMNOPQRSTUVWX"})", false, true, false},
      {R"({"sealText": " a b c d e f g h i  ", "cipherMarker": 5})", false, true, true},
      {R"({"cipherMarker": "ABCDEFGHIJKLMNOPQRSTUVW1"})", false, true, true},
      {R"({"sealText": " a b c d e f g h i j"})", true, false, true},
  };
  for (const Case& c : cases) {
    folder.Write("seal.json", c.file);
    LogCapture log;
    // The cases share the static settings with no reset between them. The second row leaves its
    // own marker in force and the third expects the built-in one, so LoadFrom has to start from
    // the built-ins at each call.
    EXPECT_EQ(SealSettings::LoadFrom(folder.Path()), c.ok) << c.file;
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, !c.ok) << c.file;
    EXPECT_EQ(SealSettings::SealText() == SealSettings::BuiltInSealText(), c.sealKept) << c.file;
    EXPECT_EQ(SealSettings::CipherMarker() == SealSettings::BuiltInCipherMarker(), c.markerKept)
        << c.file;
    // A warning may say what is wrong with the file but must not quote the values in force.
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find(SealSettings::BuiltInCipherMarker()), std::string::npos);
      EXPECT_EQ(entry.message.find(SealSettings::BuiltInSealText()), std::string::npos);
    }
  }
}

TEST_F(CryptoTest, DeeplyNestedSealSettingsKeepTheBuiltIns) {
  // Builds valid JSON whose seal text is 50,000 objects deep. The marker after it is well formed
  // but must not be taken: unlike a single bad value, nesting this deep gets the whole file
  // refused.
  std::string text = R"({"sealText": )";
  for (int i = 0; i < 50000; ++i) text += R"({"a":)";
  text += "0";
  for (int i = 0; i < 50000; ++i) text += "}";
  folder.Write("seal.json", text + R"(, "cipherMarker": "ABCDEFGHIJKLMNOPQRSTUVWX", "x": 1})");
  LogCapture log;
  EXPECT_FALSE(SealSettings::LoadFrom(folder.Path()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "do not read"));
  EXPECT_EQ(SealSettings::SealText(), SealSettings::BuiltInSealText());
  EXPECT_EQ(SealSettings::CipherMarker(), SealSettings::BuiltInCipherMarker());
}

TEST_F(CryptoTest, SealSettingFormsAreChecked) {
  // The accepted text has 20 characters, ten pairs of a space and a letter. The refused ones have
  // nine pairs, the pairs turned round, or a tab at the end.
  EXPECT_TRUE(SealSettings::IsSealTextForm(" a b c d e f g h i j"));
  EXPECT_FALSE(SealSettings::IsSealTextForm(" a b c d e f g h i"));
  EXPECT_FALSE(SealSettings::IsSealTextForm("a b c d e f g h i j "));
  EXPECT_FALSE(SealSettings::IsSealTextForm(" a b c d e f g h i\t"));
  // A marker is 24 letters or digits' worth of length: the first refused text has 23 characters,
  // the second has 24 but ends in a hyphen.
  EXPECT_TRUE(SealSettings::IsCipherMarkerForm("abcdefghijklmnopqrstuvwx"));
  EXPECT_FALSE(SealSettings::IsCipherMarkerForm("abcdefghijklmnopqrstuvw"));
  EXPECT_FALSE(SealSettings::IsCipherMarkerForm("abcdefghijklmnopqrstuvw-"));
  // One bad value refuses the pair, and the settings stay as they were.
  EXPECT_FALSE(SealSettings::Use("short", SealSettings::BuiltInCipherMarker()));
  EXPECT_EQ(SealSettings::SealText(), SealSettings::BuiltInSealText());
}

TEST_F(CryptoTest, TheCipherRoundTripsAndTheKeyIsTheSealTextsDigest) {
  EXPECT_EQ(Crypto::GetKey(), engine::Md5::Hex(SealSettings::SealText()));
  // The records cover the empty text, characters of several bytes, and a length well beyond one
  // 16-byte AES block.
  for (const std::string& record :
       std::vector<std::string>{"", "{\"race\":[1,2,3]}", "ghost 🎱 über", std::string(500, 'x')}) {
    std::optional<std::string> cipher = Crypto::Encrypt(record);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Crypto::Decrypt(*cipher), record);
    // A fresh random prefix and salt every time.
    EXPECT_NE(Crypto::Encrypt(record), cipher);
  }
}

TEST_F(CryptoTest, UndecipherableTextIsNoneWithTheLogLine) {
  const std::string cipher = *Crypto::Encrypt("{\"race\":1}");
  // Character 45 carries byte 33: the block holding the marker deciphers to noise. A change near
  // the end could leave a valid padding by chance, and the cipher has no check of its own there.
  std::string flipped = cipher;
  // Choosing between A and B guarantees a changed character while the text stays valid Base64, so
  // the failure arises after decoding.
  flipped[45] = flipped[45] == 'A' ? 'B' : 'A';
  const std::string key = Crypto::GetKey();
  // Encrypted with the right key and valid padding but without the marker, which shows that
  // deciphering cleanly is not enough to be accepted. The key is the 32 hex characters taken as
  // bytes, not the 16 bytes they spell.
  const std::string foreign = engine::Base64::Encode(
      engine::Aes::EncryptEcb(engine::BytesOf(std::string(32, 'r') + "no marker here{0}x"),
                              engine::BytesOf(key))
          .bytes);
  // Each text fails at a different point. Four Base64 characters hold 3 bytes, less than a 16-byte
  // block, and cutting 4 characters off the cipher removes 3 bytes, so its length is no longer a
  // whole number of blocks.
  const std::vector<std::string> cases = {"not base64!",    "",     "QUJD", flipped,
                                          cipher.substr(4), foreign};
  for (const std::string& text : cases) {
    LogCapture log;
    EXPECT_EQ(Crypto::Decrypt(text), std::nullopt) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR: could not decrypt properly")) << text;
  }
  // Another seal text is another key.
  ASSERT_TRUE(SealSettings::Use(" a b c d e f g h i j", SealSettings::BuiltInCipherMarker()));
  LogCapture log;
  EXPECT_EQ(Crypto::Decrypt(cipher), std::nullopt);
}

TEST_F(CryptoTest, RandomStringsLeaveTheGameRandomSequenceAlone) {
  // Comparing the generator's state before and after shows that the string draws nothing from
  // engine::Random, so a seeded game sequence is not shifted by it.
  engine::Random::InitState(1234);
  const engine::RandomState before = engine::Random::GetState();
  const std::string text = Crypto::RandomString(2000);
  EXPECT_EQ(engine::Random::GetState(), before);
  ASSERT_EQ(text.size(), 2000u);
  const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()-_=+";
  // Guards the literal above: 26 + 26 letters, 10 digits and 14 signs make 76.
  ASSERT_EQ(alphabet.size(), 76u);
  for (char c : text) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  // Ten of the 76 characters are digits. With even draws, 2000 characters without a digit have
  // odds of (66/76)^2000, practically nil, so this does not fail by chance.
  EXPECT_NE(text.find_first_of("0123456789"), std::string::npos);
  EXPECT_EQ(Crypto::RandomString(0), "");
}

TEST_F(CryptoTest, SaltIsValidUtf8WithoutZeroBytes) {
  // The salt is random, so one sample could miss a zero byte or a malformed sequence.
  for (int i = 0; i < 20; ++i) {
    std::optional<std::string> salt = Crypto::GetSalt(32);
    ASSERT_TRUE(salt);
    EXPECT_GE(salt->size(), 1u);
    EXPECT_EQ(salt->find('\0'), std::string::npos);
    // Each malformed byte becomes one three-byte replacement character at most.
    EXPECT_LE(salt->size(), 96u);
  }
}

TEST_F(CryptoTest, CharacterShiftsWrapAroundAndUndo) {
  EXPECT_EQ(Crypto::Caesar(u"abc", 1), u"bcd");
  // Shifts work modulo 65536: 0xffff + 2 is 0x10001, which keeps 0x0001. Below, 1 - 3 is -2, which
  // becomes 0xfffe.
  EXPECT_EQ(Crypto::Caesar(std::u16string(1, u'\xffff'), 2), std::u16string(1, u'\x0001'));
  EXPECT_EQ(Crypto::Caesar(std::u16string(1, u'\x0001'), -3), std::u16string(1, u'\xfffe'));
  // The character 0xfff9 lies 7 below the wrap, so a shift of 7 or more carries it past the end
  // and the undo has to bring it back.
  const std::u16string text = u"Vantu \xfff9 Sphere";
  EXPECT_NE(Crypto::Obfuscate(text), text);
  EXPECT_EQ(Crypto::Deobfuscate(Crypto::Obfuscate(text)), text);
}

}  // namespace
}  // namespace game
