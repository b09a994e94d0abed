// The sealed data file: the whole image of a data file (its 144-byte header and its records, as
// data_file.h lays them out) encrypted and authenticated under a random data key, which is kept
// in the file wrapped twice: under a key derived from her passphrase and under a key derived
// from a recovery code shown to her once. Nothing of the record can be read without one of the
// two, and a file changed in any byte opens under neither.
//
// All integers are little-endian. Every encryption is XChaCha20-Poly1305 (libsodium's
// crypto_aead_xchacha20poly1305_ietf), with a random 24-byte nonce each time.
//
//   0    Magic            8 bytes  "ZvSealed"
//   8    Version          u32      2 (1: the body unpadded, still read)
//   12   Algorithm        u32      crypto_pwhash_ALG_ARGON2ID13 (2)
//   16   OpsLimit         u64      Argon2id passes
//   24   MemLimit         u64      Argon2id memory, in bytes
//   32   Salt             16 bytes random, for the passphrase's key
//   48   PassNonce        24 bytes
//   72   PassWrap         48 bytes the data key (32) and its tag (16), under the passphrase's
//                                  key; associated data: bytes 0..47, the version read
//                                  as 1 (the wraps are laid out as in version 1, so that a
//                                  record of version 1 is saved in version 2 under its wraps)
//   120  RecoveryNonce    24 bytes
//   144  RecoveryWrap     48 bytes the data key and its tag, under the recovery key;
//                                  associated data: bytes 0..11, the version read as 1 (so
//                                  that a new salt and limits leave the recovery code valid)
//   192  BodyNonce        24 bytes new at every save
//   216  Body             the padded image and its 16-byte tag, under the data key;
//                         associated data: bytes 0..215, the whole sealed header
//
// The padded image (version 2): the length of the data-file image (u64), the image, and zero
// bytes up to 8 + 144 + a whole number (at least one) of 64 records of 28 bytes, so that the
// length of the file tells the number of seeings only to within 64. Version 1 holds the image
// alone.
//
// The passphrase's key is Argon2id (crypto_pwhash) of the passphrase's UTF-8 bytes with Salt and
// the limits stored. The recovery code is 20 random bytes (160 bits), written as 32 letters and
// digits of Crockford's base 32 in eight groups of four; its key is BLAKE2b (crypto_generichash)
// keyed with those 20 bytes over a fixed context text. A passphrase is checked only by opening
// its wrap: no hash of it is stored.
//
// Keys live in memory from sodium_malloc (guarded, locked where the system allows) and are wiped
// when dropped; decrypted images likewise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zirvan {

inline constexpr char kSealMagic[8] = {'Z', 'v', 'S', 'e', 'a', 'l', 'e', 'd'};
constexpr uint32_t kSealVersion = 2;
// The first version, whose body is the image unpadded: still opened, never written.
constexpr uint32_t kSealVersionUnpadded = 1;
constexpr std::size_t kSealedHeaderSize = 216;
// Where the salt of the passphrase's key lies in the sealed header, and its length.
constexpr std::size_t kSealSaltAt = 32;
constexpr std::size_t kSealSaltSize = 16;
constexpr std::size_t kSealTagSize = 16;
constexpr std::size_t kSealKeySize = 32;
constexpr std::size_t kRecoveryCodeBytes = 20;
// The body's padding: whole groups of this many records.
constexpr std::size_t kSealPaddingRecords = 64;
// The length of the padded image of a data-file image of imageSize bytes.
std::size_t PaddedImageSize(std::size_t imageSize);
// The largest sealed file of a record of at most seeings seeings: a file beyond it is refused
// before it is read.
std::size_t MostSealedSize(int64_t seeings);
// The longest passphrase the sign-in takes, in characters.
constexpr int kMaxPassphraseChars = 64;

// The Argon2id limits a seal is made with.
struct KdfLimits {
    uint64_t Ops = 0;
    uint64_t Memory = 0;  // bytes
};
// What the program seals with: libsodium's moderate limits (3 passes over 256 MiB).
KdfLimits ShippedLimits();
// The least libsodium allows: for tests only, that derive keys by the dozen.
KdfLimits LightestLimits();
// The limits a sealed file may ask for and still be opened: from the least libsodium allows up
// to 64 passes and 1 GiB, so that a damaged file cannot make the program work for hours.
bool LimitsReadable(const KdfLimits& limits);

// Wipes memory that held a secret with sodium_memzero, which the compiler never drops as it may
// a memset of memory about to be freed.
void WipeMemory(void* data, std::size_t size);
// Wipes the characters of text, then clears it.
void WipeText(std::string& text);

// Bytes in memory from sodium_malloc, wiped and freed when dropped. Move-only.
class SecretBytes {
  public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);  // zeros; Size() 0 when no memory could be had
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    unsigned char* Data() { return data_; }
    const unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {reinterpret_cast<const char*>(data_), size_}; }

  private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Why a sealed file was not opened.
enum class SealFault {
    None,
    NotSealed,  // it does not begin with the magic text: a plain data file, or none
    Truncated,  // shorter than a sealed header and a tag
    Version,    // a version or an algorithm this program does not know
    Limits,     // Argon2id limits outside those that may be read
    WrongKey,   // the passphrase or the recovery code does not open it (or its wrap was changed)
    Damaged,    // the key opened, but the record does not authenticate: the file was changed
    Library,    // libsodium failed (no memory for Argon2id, or it could not start)
    TooLarge,   // larger than the largest sealed record: refused before it is read
};
// In English, for the report tool: "the passphrase does not open it", ...
const char* SealFaultText(SealFault fault);

// Whether bytes begin as a sealed file does (its magic text).
bool LooksSealed(std::string_view bytes);
// Whether bytes (the first eight of a file, or all it has) begin almost as a sealed file does:
// the start of the magic text in a file cut to 1..7 bytes, or the magic text with one or two of
// its bytes changed. No plain data file begins so. Such a file is a damaged sealed record.
bool LooksDamagedSeal(std::string_view bytes);

// Turns core dumps off for the rest of the run (the process not dumpable, a zero RLIMIT_CORE):
// a crash while a sealed record is open must not write its keys or her seeings to the disk.
void KeepSecretsOutOfCoreDumps();

// The fields of a sealed header, as read from its bytes.
struct SealedHeader {
    std::array<unsigned char, kSealedHeaderSize> Bytes{};
    uint32_t Version = 0;
    uint32_t Algorithm = 0;
    KdfLimits Limits;
};
// Reads the header of sealed bytes: None, or NotSealed, Truncated, Version or Limits. Nothing is
// derived or decrypted.
SealFault ParseSealedHeader(std::string_view bytes, SealedHeader& header);

// Which of the two wraps a key opens.
enum class WrapSlot { Passphrase, Recovery };

// The keys of an open sealed record, held while she is signed in: the data key and the sealed
// header its saves carry. Move-only; the keys are wiped when it is dropped or forgotten.
class RecordSeal {
  public:
    RecordSeal() = default;
    bool Holds() const { return dataKey_.Size() == kSealKeySize; }
    // Drops the keys (wiped).
    void Forget();

    // A new seal: a random data key wrapped under the passphrase (Argon2id with limits and a
    // random salt) and under a new recovery code, put in recoveryCode as she is to write it.
    // False (nothing changed) when libsodium fails.
    bool Create(std::string_view passphrase, const KdfLimits& limits, std::string& recoveryCode);
    // The same with the recovery code's 20 bytes given (the fuzzer's seeds open with a fixed
    // code).
    bool CreateWithCode(std::string_view passphrase, const KdfLimits& limits,
                        const SecretBytes& codeBytes);
    // The sealed file of a data-file image (the current version, padded), with a new body
    // nonce. Empty when no seal is held.
    std::string Seal(std::string_view image) const;
    // Opens sealed bytes made under this seal's data key (whatever their wraps): None with the
    // image, else why not.
    SealFault OpenWithDataKey(std::string_view sealed, SecretBytes& image) const;

    // Opens sealed bytes with the passphrase, or with the recovery code: None with the image
    // and this seal holding their keys; else nothing changed.
    SealFault OpenWithPassphrase(std::string_view sealed, std::string_view passphrase,
                                 SecretBytes& image);
    SealFault OpenWithRecoveryCode(std::string_view sealed, std::string_view code,
                                   SecretBytes& image);
    // The same with the key that opens the wrap of slot given directly (32 bytes): for the
    // fuzzer of the reader and for tests, which skip the derivation.
    SealFault OpenWithWrapKey(std::string_view sealed, WrapSlot slot, const unsigned char* wrapKey,
                              SecretBytes& image);

    // The sealed header its saves carry (the body nonce of the last seal made).
    const std::array<unsigned char, kSealedHeaderSize>& Header() const { return header_; }

  private:
    SecretBytes dataKey_;
    std::array<unsigned char, kSealedHeaderSize> header_{};
};

// The recovery code of 20 bytes, as she writes it: "ABCD-EFGH-...", eight groups of four.
std::string RecoveryCodeText(const unsigned char* bytes);
// The 20 bytes of a code as typed: case, spaces and dashes do not matter, and O, I and L are
// read as 0, 1 and 1. False when it is not 32 symbols of the alphabet.
bool ReadRecoveryCode(std::string_view text, SecretBytes& bytes);

// The key of a passphrase or of a recovery code, for tests that open wraps directly.
bool PassphraseKey(std::string_view passphrase, const unsigned char* salt, const KdfLimits& limits,
                   SecretBytes& key);
bool RecoveryKey(const SecretBytes& codeBytes, SecretBytes& key);

}  // namespace zirvan
