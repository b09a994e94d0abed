// The user name and the password check value kept in the header of Net.ndd, and the
// operations of the sign-in dialog.
//
// UserName (24 bytes): UTF-16LE text of at most 8 code units, NUL-terminated, the units after
// the NUL zero. Empty: no user set up yet.
//
// PasswordArea (24 bytes) holds one of three forms:
//   - all zero bytes: the empty password;
//   - a password stored as NUL-terminated UTF-16LE text, as older files hold it (legacy): the
//     typed password is compared with the text, and a successful sign-in replaces it with a
//     check value, since it is a secret stored in the clear;
//   - a check value:
//       bytes 0..1    marker, the UTF-16 code unit 0xDC5A (bytes 5A DC): a low surrogate,
//                     which cannot begin a well-formed UTF-16 text, so no legacy area starts
//                     with it; it also names the parameters below (version 1);
//       bytes 2..9    salt, 8 random bytes (randombytes_buf);
//       bytes 10..23  digest, the first 14 bytes of a 32-byte Argon2id output
//                     (crypto_pwhash, ALG_ARGON2ID13, OPSLIMIT_INTERACTIVE,
//                     MEMLIMIT_INTERACTIVE) of the password's UTF-16LE code units (no
//                     terminator), salted with the 8 stored bytes followed by the 8 bytes
//                     "ZirvanPw" (Argon2 takes a 16-byte salt; 64 random bits keep salts
//                     apart, and the fixed half ties the value to this use).
//     Matching recomputes the digest with the stored salt and compares in constant time.
#pragma once

#include <string>

#include "storage/data_file.h"

namespace zirvan {

constexpr std::size_t kMaxNameUnits = 8;  // UTF-16 code units of a user name

enum class PasswordForm { Empty, Text, CheckValue };

// Which of the three forms an area holds. An area beginning with a NUL unit but not all zero
// is an empty text; an area beginning with the marker is a check value.
PasswordForm FormOf(const TextArea& area);

// The stored user name as UTF-8: the units before the first NUL (all 12 when there is none).
std::string StoredUserName(const DataHeader& header);
// Sets the name (UTF-8); false, and nothing changed, when it has more than 8 UTF-16 units.
bool SetUserName(DataHeader& header, const std::string& name);

// A fresh check value of a password (UTF-8): false when the hashing library fails.
bool MakeCheckValue(const std::string& password, TextArea& area);
// Whether password (UTF-8) matches the area in any of its three forms.
bool PasswordMatches(const TextArea& area, const std::string& password);

// For the sign-in dialog.

// The sign-in comparison: the name equals the stored one (same code units) and the password
// matches the area.
bool SignInMatches(const DataHeader& header, const std::string& name, const std::string& password);

enum class SignInResult {
    Rejected,  // name or password wrong
    Accepted,  // signed in; the header stays as it is
    Upgraded   // signed in against a password kept as text, now replaced by its check value in
               // the header: the caller writes it (a failed write does not undo the sign-in)
};
// The comparison, and on success against a password kept as text, the text replaced by its
// check value in header. Nothing is written.
SignInResult SignIn(DataHeader& header, const std::string& name, const std::string& password);

// Accepts a new name and password in change mode: name becomes the user name; a non-empty
// password replaces the stored one by its check value (an empty one leaves it as it was).
// False, header unchanged, when the name is longer than 8 units or the hashing fails. Nothing
// is written: the caller writes the header of her record.
[[nodiscard]] bool SetNameAndPassword(DataHeader& header, const std::string& name,
                                      const std::string& password);

}  // namespace zirvan
