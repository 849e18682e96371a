#pragma once
/// Writes a Document as one MS-NRBF message, laid out the way .NET's BinaryFormatter lays it out, so that
/// the runtime reads it and the bytes match what the runtime itself writes for the same values.
///
/// Layout rules (those of the runtime): the root is written first; every other object follows in the
/// order it was first referred to; ids are handed out in that same order from one counter shared with
/// the libraries, each library being announced (BinaryLibrary) just before the first record that needs
/// it; strings are written in place at their first use; a class already written once is written again
/// as ClassWithId. The document's own ids do not matter: the stream gets fresh ones.

#include <cstdint>
#include <vector>

#include "game/core/save/msnrbf_document.h"

namespace game::nrbf {

/// The bytes of the message. Throws SerializationError for a document that is not whole (a dangling
/// reference, a member count that does not match its class, a value that does not match its type).
std::vector<std::uint8_t> Write(const Document& document);

}  // namespace game::nrbf
