/*
 * Checks the battle wire format against samples from a second implementation and against
 * MessagePack bytes spelled out by hand. Values pass through Serialize, and the packed result is
 * compared as hex text; FromHex goes the other way and feeds Deserialize. The fixture runs a
 * Python script for each of its tests and keeps the printed samples by name. The remaining tests
 * need no script: they fix which values stay native and which input has to throw.
 */
#include "common/battle_wire/room_serializer.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "common/battle_wire/battle_records.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

namespace {

using RoomSerializer::Deserialize;
using RoomSerializer::Serialize;

// Takes two digits at a time, so "d100ff" becomes the bytes d1, 00 and ff. Empty text gives empty
// Bytes, which serves below as a message with nothing in it.
PeerValue FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) bytes.push_back(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

// Works only for values that Serialize packs: for one left native, such as an int, std::get
// throws. Two digits per byte keep leading zeros, without which the text could not match a sample.
template <class T>
std::string Hex(const T& value) {
    return fmt::format("{:02x}", fmt::join(std::get<Bytes>(Serialize(value)), ""));
}

class OtherImplementation : public testing::Test {
protected:
    OtherImplementation() {
        const std::string script = ProgramFolder() / "tests/common/battle_wire/pack_samples.py";
        // The deleter closes the pipe and waits for the script, also if reading throws.
        const std::shared_ptr<FILE> output(popen(fmt::format("/usr/bin/python3 '{}'", script).c_str(), "r"), pclose);
        std::array<char, 4096> name;
        std::array<char, 4096> hex;
        // Ends at the first incomplete pair. If the script prints nothing, samples stays empty and
        // at() fails the test instead of letting it pass unchecked.
        while (std::fscanf(output.get(), "%4095s %4095s", name.data(), hex.data()) == 2)
            samples[name.data()] = hex.data();
    }

    template <class T>
    T Read(const char* name) const {
        return Deserialize<T>(FromHex(samples.at(name)));
    }

    // The first check covers writing. The second reads the sample and writes it again, so a field
    // lost in reading shows up without T needing a comparison.
    template <class T>
    void ExpectSame(const char* name, const T& value) const {
        EXPECT_EQ(Hex(value), samples.at(name)) << name;
        EXPECT_EQ(Hex(Read<T>(name)), samples.at(name)) << name;
    }

    std::map<std::string, std::string> samples;
};

TEST_F(OtherImplementation, WritesTheSameBytes) {
    // The 40 letters exceed the 31 bytes that MessagePack's one-byte text header can state, and
    // the 16 shots below exceed its 15 items for a list, so both need the longer headers.
    const PlayerWeapon weapon{
        2, {}, {{ParameterType::Damage, 25}, {ParameterType::Accuracy_reversed_out_scope, 0.5F}}, std::string(40, 'w')};
    ExpectSame("movement", MovementSync{.Direction = {0, 1, 0}, .PlayerId = 7, .Position = {1.5F, 0, -2}});
    ExpectSame("shots", std::vector(16, ShootSync{{1, 2, 3}, Quat(1, 0, 0.5F, 0), ImpactType::Character}));
    ExpectSame("hit", HitSync{12.5F, {0, 0, 1}, {4, 5, 6}, HitZoneType::Head, 3, "gun"});
    ExpectSame(
        "spawn",
        SpawnData{{{"coat", 1}}, {"coat"}, true, -1, {-33, -129, -40000}, 9, 50, 100, 3, 1, "id", "Стрелок", {weapon}});
    ExpectSame("snapshot",
               ReconnectionData{true, 80, false, true, {Vec3(0), 4, Vec3(1)}, 4, {4, Quat()}, {120, 1, 2, 30}, 1, {}});
    ExpectSame("self", SelfPlayerData{{{9, 5, static_cast<ConsumableType>(1)}}, 2, 3, 4});
    ExpectSame("room", RoomInfoSync{.Locationid = "l", .RoomId = "r"});
    ExpectSame("drop", WeaponDropItemData{1, "g", {1, 2, 3}, "w", "s"});
}

TEST_F(OtherImplementation, IsUnderstoodInFormsThatWeDoNotWrite) {
    // The expected bytes are signed forms: d1 00c8 is 200, d2 00009c40 is 40000, d2 7fffffff is
    // the largest 32-bit int, and 00 is zero.
    EXPECT_EQ(Hex(Read<StatisticSync>("unsigned")), "94d100c8d200009c40d27fffffff00");
    EXPECT_EQ(Hex(Read<MovementSync>("by_name")), Hex(MovementSync{.PlayerId = 7, .Position = {0, 0, 5}}));
    for (const char* name : {"short", "long"})
        EXPECT_EQ(Hex(Read<MovementSync>(name)), Hex(MovementSync{{0, 1, 0}, 7}));
    EXPECT_EQ(Hex(Read<PlayerWeapon>("nils")), Hex(PlayerWeapon{.CurrentGrade = 1}));
}

TEST(RoomSerializer, LeavesNativeValuesAloneAndPacksTheRest) {
    EXPECT_EQ(Serialize(7), PeerValue(7));
    EXPECT_EQ(Serialize(std::optional<std::string>()), PeerValue());
    EXPECT_EQ(Serialize(std::vector{1, 2}), PeerValue(std::vector{1, 2}));
    // An enum is packed even though a plain int is not: d1 00ff is 255 as a 16-bit integer.
    EXPECT_EQ(Hex(TeamType::None), "d100ff");
    EXPECT_EQ(Hex(Quat()), "94ca3f800000ca00000000ca00000000ca00000000");

    EXPECT_EQ(Deserialize<int>(FromHex("05")), 5);
    EXPECT_EQ(Deserialize<RoomState>(3), RoomState::Battle);
    EXPECT_EQ(Deserialize<std::string>(FromHex("a178")), "x");
    // Asking for Bytes hands them over undecoded; c1 is a code that MessagePack never uses.
    EXPECT_EQ(Deserialize<Bytes>(FromHex("c1")), Bytes{0xc1});
    EXPECT_TRUE(Deserialize<std::vector<SpawnData>>(FromHex("c0")).empty());
    EXPECT_ANY_THROW(Deserialize<int>({}));
    // A native value has to hold the very type asked for: a 16-bit 5 is not widened to int.
    EXPECT_ANY_THROW(Deserialize<int>(std::int16_t{5}));
    EXPECT_ANY_THROW(Deserialize<float>(NAN));
}

TEST(RoomSerializer, RefusesWhatIsBrokenOrUnbounded) {
    std::string deep;
    for (int level = 0; level < 5000; ++level) deep += "91";
    // In 919290ce80000000, 91 opens a list of one, 92 a record of two, 90 is an empty Direction,
    // and ce80000000 is 2147483648, one more than an int holds. The float 7f000000 is 2 to the
    // power 127: finite, yet refused. The huge counts come with no items behind them, so they must
    // fail without room being made for them first.
    const std::map<std::string, std::string> cases = {
        {"nothing", ""},
        {"a null record", "91c0"},
        {"a null vector", "9191c0"},
        {"a text for a number", "919290a178"},
        {"a number beyond 32 bits", "919290ce80000000"},
        {"a number for a key", "91810101"},
        {"not a number", "919191ca7fc00000"},
        {"too large to compute with", "919191ca7f000000"},
        {"four billion items", "ddffffffff"},
        {"four billion entries", "91dfffffffff"},
        {"cut short", "9290"},
        {"two values", "9090"},
        {"deep nesting", "9194900090" + deep + "00"},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_ANY_THROW(Deserialize<std::vector<MovementSync>>(FromHex(hex))) << name;
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
