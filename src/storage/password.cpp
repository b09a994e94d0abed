#include "storage/password.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "storage/utf16.h"

namespace zirvan {

namespace {

constexpr unsigned char kMarker[2] = {0x5A, 0xDC};  // the code unit 0xDC5A, little-endian
constexpr std::size_t kSaltOffset = 2;
constexpr std::size_t kStoredSaltBytes = 8;
constexpr std::size_t kDigestOffset = kSaltOffset + kStoredSaltBytes;  // 10
constexpr std::size_t kDigestBytes = kTextAreaSize - kDigestOffset;    // 14
constexpr unsigned char kSaltTail[8] = {'Z', 'i', 'r', 'v', 'a', 'n', 'P', 'w'};
constexpr std::size_t kHashBytes = 32;

static_assert(kStoredSaltBytes + sizeof kSaltTail == crypto_pwhash_SALTBYTES,
              "the stored salt and its fixed tail make the 16-byte salt of Argon2");
static_assert(kHashBytes >= crypto_pwhash_BYTES_MIN && kHashBytes >= kDigestBytes);

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The UTF-16 units of an area up to its first NUL (all 12 when there is none).
std::u16string UnitsOf(const TextArea& area) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < area.size(); i += 2) {
        const auto unit = static_cast<char16_t>(area[i] | (area[i + 1] << 8));
        if (unit == 0) {
            break;
        }
        units += unit;
    }
    return units;
}

// The digest of password under the stored salt, into digest[kDigestBytes].
bool Digest(const std::string& password, const unsigned char* storedSalt, unsigned char* digest) {
    if (!SodiumReady()) {
        return false;
    }
    std::string utf16;
    AppendUtf16LE(utf16, password);
    unsigned char salt[crypto_pwhash_SALTBYTES];
    std::memcpy(salt, storedSalt, kStoredSaltBytes);
    std::memcpy(salt + kStoredSaltBytes, kSaltTail, sizeof kSaltTail);
    unsigned char hash[kHashBytes];
    const int failed = crypto_pwhash(
        hash, sizeof hash, utf16.data(), utf16.size(), salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(utf16.data(), utf16.size());
    if (failed != 0) {
        sodium_memzero(hash, sizeof hash);
        return false;
    }
    std::memcpy(digest, hash, kDigestBytes);
    sodium_memzero(hash, sizeof hash);
    return true;
}

// A password kept as text: the typed units, zero-padded to the area, against the stored units
// up to the NUL, zero-padded likewise; compared in constant time.
bool TextMatches(const TextArea& area, const std::string& password) {
    std::u16string typed = Utf8ToUtf16(password);
    std::u16string stored = UnitsOf(area);
    // Both are passwords: wiped on every way out.
    struct Wipe {
        ~Wipe() {
            sodium_memzero(first.data(), first.size() * sizeof(char16_t));
            sodium_memzero(second.data(), second.size() * sizeof(char16_t));
        }
        std::u16string& first;
        std::u16string& second;
    } wipe{typed, stored};
    if (typed.size() > kTextAreaSize / 2) {
        return false;
    }
    unsigned char a[kTextAreaSize] = {}, b[kTextAreaSize] = {};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        a[2 * i] = static_cast<unsigned char>(typed[i] & 0xFF);
        a[2 * i + 1] = static_cast<unsigned char>(typed[i] >> 8);
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        b[2 * i] = static_cast<unsigned char>(stored[i] & 0xFF);
        b[2 * i + 1] = static_cast<unsigned char>(stored[i] >> 8);
    }
    const bool same = sodium_memcmp(a, b, kTextAreaSize) == 0;
    sodium_memzero(a, sizeof a);
    sodium_memzero(b, sizeof b);
    return same;
}

}  // namespace

PasswordForm FormOf(const TextArea& area) {
    if (area[0] == kMarker[0] && area[1] == kMarker[1]) {
        return PasswordForm::CheckValue;
    }
    const bool allZero =
        std::all_of(area.begin(), area.end(), [](unsigned char b) { return b == 0; });
    return allZero ? PasswordForm::Empty : PasswordForm::Text;
}

std::string StoredUserName(const DataHeader& header) {
    return Utf16ToUtf8(UnitsOf(header.UserName));
}

bool SetUserName(DataHeader& header, const std::string& name) {
    const std::u16string units = Utf8ToUtf16(name);
    if (units.size() > kMaxNameUnits) {
        return false;
    }
    header.UserName.fill(0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        header.UserName[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
        header.UserName[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
    }
    return true;
}

bool MakeCheckValue(const std::string& password, TextArea& area) {
    if (!SodiumReady()) {
        return false;
    }
    TextArea value{};
    value[0] = kMarker[0];
    value[1] = kMarker[1];
    randombytes_buf(value.data() + kSaltOffset, kStoredSaltBytes);
    if (!Digest(password, value.data() + kSaltOffset, value.data() + kDigestOffset)) {
        return false;
    }
    area = value;
    return true;
}

bool PasswordMatches(const TextArea& area, const std::string& password) {
    switch (FormOf(area)) {
        case PasswordForm::Empty:
            return password.empty();
        case PasswordForm::Text:
            return TextMatches(area, password);
        case PasswordForm::CheckValue: {
            unsigned char digest[kDigestBytes];
            if (!Digest(password, area.data() + kSaltOffset, digest)) {
                return false;
            }
            const bool same = sodium_memcmp(digest, area.data() + kDigestOffset, kDigestBytes) == 0;
            sodium_memzero(digest, sizeof digest);
            return same;
        }
    }
    return false;
}

bool SignInMatches(const DataHeader& header, const std::string& name, const std::string& password) {
    // The password is checked whatever the name, so a wrong name takes as long as a wrong
    // password.
    const bool passwordOk = PasswordMatches(header.PasswordArea, password);
    return Utf8ToUtf16(name) == UnitsOf(header.UserName) && passwordOk;
}

SignInResult SignIn(DataHeader& header, const std::string& name, const std::string& password) {
    if (!SignInMatches(header, name, password)) {
        return SignInResult::Rejected;
    }
    if (FormOf(header.PasswordArea) != PasswordForm::Text) {
        return SignInResult::Accepted;
    }
    TextArea value{};
    if (!MakeCheckValue(password, value)) {
        return SignInResult::Accepted;  // kept as text until a later sign-in replaces it
    }
    header.PasswordArea = value;
    return SignInResult::Upgraded;
}

bool SetNameAndPassword(DataHeader& header, const std::string& name, const std::string& password) {
    DataHeader changed = header;
    if (!SetUserName(changed, name)) {
        return false;
    }
    if (!password.empty() && !MakeCheckValue(password, changed.PasswordArea)) {
        return false;
    }
    header = changed;
    return true;
}

}  // namespace zirvan
