#pragma once
/// Reads one MS-NRBF message (what .NET's BinaryFormatter writes) into a Document.
///
/// The reader is strict about shape and safe on hostile input: it takes only the record types listed in
/// msnrbf_document.h, checks every length and count against the bytes that remain before allocating,
/// limits the nesting of inline records, and refuses bytes after MessageEnd. Object ids are taken as
/// written (references are resolved later, by id, so a referenced record may come after its reference).

#include <cstdint>
#include <span>

#include "game/core/save/msnrbf_document.h"

namespace game::nrbf {

/// The document held by `bytes`. Throws SerializationError whose message starts with the byte offset
/// ("offset 0x1f5: ...") and names the problem.
Document Read(std::span<const std::uint8_t> bytes);

}  // namespace game::nrbf
