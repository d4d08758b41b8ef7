/*
 * Moves a backend's collected keys into the keyboard in order, dropping each repeat except a
 * trailing one that finds the buffer empty.
 */
#include "platform/typed_keys.h"

#include <cstddef>

#include "platform/virtual_pc.h"

namespace tavolen {

void EnterTypedKeys(VirtualPC& pc, std::span<const TypedKey> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const bool last = i + 1 == keys.size();
    if (keys[i].repeat && (!last || pc.keyboard.HasKey())) continue;
    EnterKey(pc, keys[i].code);
  }
}

}  // namespace tavolen
