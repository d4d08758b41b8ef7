/*
 * Tests that EnterTypedKeys, given batches of keys each marked fresh or a repeat of a held key,
 * fills the keyboard buffer so that at most one repeat waits, repeats never get ahead of a fresh
 * key, and a burst stops at the buffer's 15 places. Waiting drains the buffer with Take to show
 * what it held.
 */
#include "platform/typed_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/still_backend.h"
#include "platform/key_table.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

constexpr TypedKey kUp{kKeyUp, false};
constexpr TypedKey kUpAgain{kKeyUp, true};
constexpr TypedKey kRight{kKeyRight, false};

std::vector<KeyCode> Waiting(Keyboard& keyboard) {
  std::vector<KeyCode> codes;
  while (const auto code = keyboard.Take()) codes.push_back(*code);
  return codes;
}

TEST(TypedKeysTest, RepeatsOfAHeldKeyNeverPileUp) {
  const struct {
    const char* name;
    std::vector<std::vector<TypedKey>> batches;  // one per wait of the game, none read between
    std::vector<KeyCode> waiting;
  } cases[] = {
      {"fresh keys all enter", {{kUp, kRight}, {kUp}}, {kKeyUp, kKeyRight, kKeyUp}},
      {"a repeat enters an empty buffer", {{kUpAgain}}, {kKeyUp}},
      {"one repeat waits, the next is dropped", {{kUpAgain}, {kUpAgain}, {kUpAgain}}, {kKeyUp}},
      {"repeats come not ahead of a fresh key", {{kUpAgain, kUpAgain, kRight}}, {kKeyRight}},
      {"a pressed key and its first repeat", {{kUp, kUpAgain}}, {kKeyUp}},
      {"a fresh key after a waiting repeat", {{kUpAgain}, {kRight}}, {kKeyUp, kKeyRight}},
      {"a burst beyond the buffer's 15 places", {std::vector<TypedKey>(20, kUp)}, std::vector<KeyCode>(15, kKeyUp)},
  };
  for (const auto& c : cases) {
    // A new backend and VirtualPC for each case, so each starts with an empty buffer.
    StillBackend backend;
    VirtualPC pc(backend);
    for (const auto& batch : c.batches) EnterTypedKeys(pc, batch);
    EXPECT_EQ(Waiting(pc.keyboard), c.waiting) << c.name;
  }
}

}  // namespace
}  // namespace tavolen
