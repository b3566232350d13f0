/*
 * Checks the shared game helpers: player names, ball stats, time texts, names and currency
 * symbols, and the strength of ball impacts. The text and number helpers are called directly and
 * compared with tables of expected results. The impact strength needs a real contact, so the last
 * fixture launches balls in an engine and a probe component calls the helper from inside the
 * collision callback. Player names depend on two pieces of shared state, the query for the
 * signed-in account and the random generator, which the tests set themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/foundation/GameCommon.h"

namespace game {
namespace {

// Tests of player names. The account query is static, so it is taken away after each test;
// otherwise a later test would get an account name where it expects a numbered default.
class PlayerName : public ::testing::Test {
 protected:
  void TearDown() override { GameCommon::SetSignedInPlayerQuery(nullptr); }
  // Accepts "Player" and exactly five digits without a leading zero, so the numbers 10000 to
  // 99999.
  static bool IsNumberedDefault(const std::string& name) {
    return std::regex_match(name, std::regex("Player[1-9][0-9]{4}"));
  }
};

TEST_F(PlayerName, CleansWhatThePlayerTyped) {
  EXPECT_EQ(GameCommon::CheckPlayerName("  Ann \t"), "Ann");
  // Twenty letters are cut to the first fifteen.
  EXPECT_EQ(GameCommon::CheckPlayerName("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNO");
  // The placeholder "Guest" is matched as a whole name, so a name that merely starts with it is
  // kept.
  EXPECT_EQ(GameCommon::CheckPlayerName("Guestly"), "Guestly");
  // Fifteen characters, not bytes.
  EXPECT_EQ(GameCommon::CheckPlayerName("Zoë Ünterwegs-Blümchen"), "Zoë Ünterwegs-B");
  for (const char* unnamed : {"", "   ", "Player", "Guest", " Guest "}) {
    EXPECT_TRUE(IsNumberedDefault(GameCommon::CheckPlayerName(unnamed))) << unnamed;
  }
  // The number in a default name is drawn from the engine's generator: the same seed gives the
  // same name again.
  engine::Random::InitState(5);
  const std::string first = GameCommon::CheckPlayerName("");
  engine::Random::InitState(5);
  EXPECT_EQ(GameCommon::CheckPlayerName(""), first);
}

TEST_F(PlayerName, DefaultNamesTakeTheSignedInAccount) {
  GameCommon::SetSignedInPlayerQuery([] { return std::optional<std::string>("RollerQueen"); });
  EXPECT_EQ(GameCommon::CheckPlayerName(""), "RollerQueen");
  EXPECT_EQ(GameCommon::CheckPlayerName("Guest"), "RollerQueen");
  EXPECT_EQ(GameCommon::CheckPlayerName("Ann"), "Ann");
  GameCommon::SetSignedInPlayerQuery(
      [] { return std::optional<std::string>("AVeryLongAccountName"); });
  // The account's name is cut to fifteen characters, just as a typed one is.
  EXPECT_EQ(GameCommon::CheckPlayerName(""), "AVeryLongAccoun");
  // A query that is set but has no account to give falls back to the numbered default.
  GameCommon::SetSignedInPlayerQuery([] { return std::optional<std::string>(); });
  EXPECT_TRUE(IsNumberedDefault(GameCommon::CheckPlayerName("")));
}

TEST(GameCommon, BallStatsMapOntoThePhysicalRanges) {
  // The stat is clamped to 0..1 and mapped linearly, top speed onto 16..22 and handling onto
  // 0.9..1.5. So 0.5 gives 16 + 0.5 * 6 = 19, 2 counts as 1, and -1 counts as 0. Without an
  // argument the top of the range is returned.
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(0), 16);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(0.5f), 19);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(2), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(-1), 0.9f);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(1), 1.5f);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalMaxTopSpeed(), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(), 1.5f);
  EXPECT_EQ(GameCommon::GetVisualBodyLevel(1), 5);
}

TEST(GameCommon, GameTimeTexts) {
  const struct {
    int ms;
    bool showZero;
    int size;
    const char* text;
  } cases[] = {
      {0, false, 50, "--:--"},
      {-20, false, 50, "--:--"},
      {0, true, 50, "0:00<size=50%>.000</size>"},
      {65370, false, 60, "1:05<size=60%>.370</size>"},
      {5, false, 60, "0:00<size=60%>.005</size>"},
      {3725042, false, 70, "62:05<size=70%>.042</size>"},
  };
  // Milliseconds are split into minutes, seconds and a smaller fraction: 65370 is 1 min, 5 s and
  // 370 ms. Minutes never roll over into hours, so 3725042 reads 62:05. Zero and negative times
  // show dashes unless zero is asked for.
  for (const auto& c : cases) {
    EXPECT_EQ(GameCommon::FormatGameTime(c.ms, c.showZero, c.size), c.text) << c.ms;
  }
  EXPECT_EQ(GameCommon::GetGameTimeDifference(1000, 65370), 64370);
  // The true difference does not fit in 32 bits, so the result stops at the largest value and does
  // not wrap to a negative one.
  EXPECT_EQ(GameCommon::GetGameTimeDifference(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(GameCommon, CompactTimeTexts) {
  const struct {
    float seconds;
    bool hours, minutes;
    const char* text;
  } cases[] = {
      {0, true, true, ""},
      {-3, false, false, ""},
      {42, false, false, "42"},
      {42, false, true, "0:42"},
      {42, true, false, "0:00:42"},
      {125, false, false, "2:05"},
      {3725, false, false, "1:02:05"},
      {59.999f, false, false, "1:00"},
  };
  // The flags force the hours or minutes to be shown even when they are zero; larger times show
  // them anyway. Seconds are rounded before they are split, so 59.999 becomes 1:00 and not 0:60.
  // Zero or less gives an empty text, whatever the flags.
  for (const auto& c : cases) {
    EXPECT_EQ(GameCommon::FormatTime(c.seconds, c.hours, c.minutes), c.text) << c.seconds;
  }
}

TEST(GameCommon, NamesAndCurrencies) {
  EXPECT_EQ(GameCommon::GetEnvironmentShortName(1), "Arena 1");
  EXPECT_EQ(GameCommon::GetEnvironmentShortName(6), "unknown short name");
  EXPECT_EQ(GameCommon::GetEnvironmentFullName(4), "Desert City");
  EXPECT_EQ(GameCommon::GetEnvironmentFullName(0), "unknown full name");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("USD"), "$");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("EUR"), "€");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("GBP"), "£");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("JPY"), "¥");
  // Codes are matched with their case, and an unknown one gives an empty text.
  EXPECT_EQ(GameCommon::GetCurrencySymbol("usd"), "");
}

// The strength the ball reports from its first contact, read where the game reads it.
class ImpactProbe : public engine::Component {
 public:
  // Empty until the first contact, which lets a waiting loop tell no hit from a hit of strength
  // zero.
  std::optional<float> intensity;

  void OnCollisionEnter(const engine::Collision& collision) override {
    // Later contacts, such as those after a bounce, must not overwrite the first reading.
    if (intensity) return;
    intensity = GameCommon::CalculateSphereCollisionIntensity(
        collision, *GetGameObject()->GetComponent<engine::Rigidbody>());
  }
};

// Balls float (no gravity) and slide without friction, so the speeds at impact are the launch
// speeds and only the contact changes them.
class SphereCollision : public ::testing::Test {
 protected:
  engine::Engine engine;

  // With friction at zero and the minimum taken, no contact slows the sliding part of the motion.
  // The maximum is taken for the bounce, so the livelier of the two surfaces decides.
  static std::shared_ptr<engine::PhysicsMaterial> Surface(float bounciness) {
    auto material = std::make_shared<engine::PhysicsMaterial>();
    material->dynamicFriction = 0;
    material->staticFriction = 0;
    material->frictionCombine = engine::PhysicsCombine::Minimum;
    material->bounciness = bounciness;
    material->bounceCombine = engine::PhysicsCombine::Maximum;
    return material;
  }

  static engine::Rigidbody* Ball(const engine::Vector3& position, const engine::Vector3& velocity,
                                 float bounciness = 0) {
    engine::GameObject* go = engine::GameObject::Create("ball");
    go->GetTransform()->SetPosition(position);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.5f);
    collider->SetSharedMaterial(Surface(bounciness));
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return body;
  }

  // A wall whose face is 1 m ahead of a ball at the origin along +x.
  static engine::GameObject* Wall(float bounciness, const char* tag) {
    engine::GameObject* go = engine::GameObject::Create("wall");
    go->SetTag(tag);
    // The wall is 1 m thick and centred at x = 2, so its face is at 1.5; a ball of radius 0.5 at
    // the origin reaches to 0.5.
    go->GetTransform()->SetPosition({2, 0, 0});
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize({1, 20, 20});
    collider->SetSharedMaterial(Surface(bounciness));
    return go;
  }

  // Adds the probe and runs frames until it has a reading. The limit of 60 frames ends the wait
  // when nothing is hit, and the result is then empty.
  std::optional<float> FirstImpact(engine::Rigidbody* ball) {
    auto* probe = ball->GetGameObject()->AddComponent<ImpactProbe>();
    for (int frame = 0; frame < 60 && !probe->intensity; ++frame) engine.RunFrame();
    return probe->intensity;
  }
};

TEST_F(SphereCollision, GrowsWithTheSquareOfTheSpeedTheHitChanged) {
  struct Case {
    const char* what;
    engine::Vector3 velocity;
    float bounciness;
    const char* wallTag;
    const char* ballTag;
    float expected;
  };
  // The expected strength is the square of the speed change times 0.005. Sliding at 4 m/s along
  // the wall adds nothing, since that part does not change. A full bounce turns 6 into -6, a
  // change of 12, so 144 * 0.005 = 0.72. Hitting something tagged LowCollision divides the result
  // by four: 0.18 becomes 0.045.
  const Case cases[] = {
      {"head-on, stopped dead: 6^2 * 0.005", {6, 0, 0}, 0, "Untagged", "Untagged", 0.18f},
      {"twice as fast, four times as hard", {12, 0, 0}, 0, "Untagged", "Untagged", 0.72f},
      {"glancing: the sliding part is kept", {6, 0, 4}, 0, "Untagged", "Untagged", 0.18f},
      {"bouncing back changes the speed twice over", {6, 0, 0}, 1, "Untagged", "Untagged", 0.72f},
      {"soft wall: a quarter", {6, 0, 0}, 0, "LowCollision", "Untagged", 0.045f},
      {"only the tag of what was hit counts", {6, 0, 0}, 0, "Untagged", "LowCollision", 0.18f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* wall = Wall(c.bounciness, c.wallTag);
    engine::Rigidbody* ball = Ball({0, 0, 0}, c.velocity, c.bounciness);
    ball->GetGameObject()->SetTag(c.ballTag);
    const std::optional<float> intensity = FirstImpact(ball);
    ASSERT_TRUE(intensity.has_value());
    EXPECT_NEAR(*intensity, c.expected, c.expected * 0.02f);
    // The cases share one engine and the same positions, so both objects must be gone at once,
    // before the next pair is placed.
    engine::DestroyImmediate(ball->GetGameObject());
    engine::DestroyImmediate(wall);
  }
}

TEST_F(SphereCollision, StruckBallAddsWhatTheOtherBroughtAndWhatItGained) {
  // Equal balls meeting without bounce leave together at half the speed: the struck ball sees the
  // other's 4 m/s plus its own new 2 m/s.
  engine::Rigidbody* struck = Ball({0, 0, 0}, {0, 0, 0});
  // Two metres between the centres leaves 1 m between the surfaces, so the balls start apart and
  // the contact begins while frames are running.
  Ball({-2, 0, 0}, {4, 0, 0});
  const std::optional<float> intensity = FirstImpact(struck);
  ASSERT_TRUE(intensity.has_value());
  EXPECT_NEAR(*intensity, 6 * 6 * 0.005f, 0.18f * 0.02f);
}

}  // namespace
}  // namespace game
