#include "storage/sealed_file.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstring>
#include <utility>

#include "storage/data_file.h"

namespace zirvan {

namespace {

constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kAlgorithmAt = 12;
constexpr std::size_t kOpsAt = 16;
constexpr std::size_t kMemoryAt = 24;
constexpr std::size_t kSaltAt = 32;
constexpr std::size_t kPassNonceAt = 48;
constexpr std::size_t kPassWrapAt = 72;
constexpr std::size_t kRecoveryNonceAt = 120;
constexpr std::size_t kRecoveryWrapAt = 144;
constexpr std::size_t kBodyNonceAt = 192;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kLengthSize = 8;  // the image's length before the padded image
constexpr std::size_t kPaddingUnit = kSealPaddingRecords * kRecordSize;
constexpr std::size_t kWrapSize = kSealKeySize + kSealTagSize;
// What each wrap authenticates of the header besides itself.
constexpr std::size_t kPassWrapAssociated = kPassNonceAt;      // magic .. salt
constexpr std::size_t kRecoveryWrapAssociated = kAlgorithmAt;  // magic and version

constexpr uint64_t kMostOps = 64;
constexpr uint64_t kMostMemory = uint64_t{1} << 30;

// The context a recovery code's key is derived in.
constexpr char kRecoveryContext[] = "ZirvanDate sealed record: recovery key, version 1";
// Crockford's base 32.
constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kCodeSymbols = kRecoveryCodeBytes * 8 / 5;  // 32

static_assert(kNonceSize == 24 && crypto_aead_xchacha20poly1305_ietf_ABYTES == kSealTagSize);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == kSealKeySize);
static_assert(crypto_pwhash_SALTBYTES == kPassNonceAt - kSaltAt);
static_assert(kSaltAt == kSealSaltAt && crypto_pwhash_SALTBYTES == kSealSaltSize);
static_assert(kPassWrapAt + kWrapSize == kRecoveryNonceAt);
static_assert(kRecoveryWrapAt + kWrapSize == kBodyNonceAt);
static_assert(kBodyNonceAt + kNonceSize == kSealedHeaderSize);
static_assert(kRecoveryCodeBytes * 8 % 5 == 0);

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

void PutU32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}
void PutU64(unsigned char* at, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        at[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}
uint32_t GetU32(const unsigned char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | at[i];
    }
    return v;
}
uint64_t GetU64(const unsigned char* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | at[i];
    }
    return v;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// What a wrap authenticates: the first associated bytes of header, its version read as 1.
std::array<unsigned char, kPassWrapAssociated> WrapAssociated(const unsigned char* header,
                                                              std::size_t associated) {
    std::array<unsigned char, kPassWrapAssociated> bytes{};
    std::memcpy(bytes.data(), header, associated);
    PutU32(bytes.data() + kVersionAt, kSealVersionUnpadded);
    return bytes;
}

// The data key wrapped under wrapKey into header at wrapAt, with a new nonce before it.
void Wrap(unsigned char* header, std::size_t nonceAt, std::size_t wrapAt, std::size_t associated,
          const SecretBytes& dataKey, const SecretBytes& wrapKey) {
    randombytes_buf(header + nonceAt, kNonceSize);
    const auto authenticated = WrapAssociated(header, associated);
    crypto_aead_xchacha20poly1305_ietf_encrypt(header + wrapAt, nullptr, dataKey.Data(),
                                               dataKey.Size(), authenticated.data(), associated,
                                               nullptr, header + nonceAt, wrapKey.Data());
}

bool Unwrap(const unsigned char* header, WrapSlot slot, const unsigned char* wrapKey,
            SecretBytes& dataKey) {
    const bool pass = slot == WrapSlot::Passphrase;
    const std::size_t nonceAt = pass ? kPassNonceAt : kRecoveryNonceAt;
    const std::size_t wrapAt = pass ? kPassWrapAt : kRecoveryWrapAt;
    const std::size_t associated = pass ? kPassWrapAssociated : kRecoveryWrapAssociated;
    SecretBytes key(kSealKeySize);
    if (key.Size() != kSealKeySize) {
        return false;
    }
    unsigned long long length = 0;
    const auto authenticated = WrapAssociated(header, associated);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(key.Data(), &length, nullptr, header + wrapAt,
                                                   kWrapSize, authenticated.data(), associated,
                                                   header + nonceAt, wrapKey) != 0 ||
        length != kSealKeySize) {
        return false;
    }
    dataKey = std::move(key);
    return true;
}

// The body of sealed (whose header is parsed) opened under dataKey.
SealFault OpenBody(std::string_view sealed, const unsigned char* dataKey, SecretBytes& image) {
    const std::size_t cipherSize = sealed.size() - kSealedHeaderSize;
    const std::size_t plainSize = cipherSize - kSealTagSize;
    SecretBytes plain(plainSize);
    if (plain.Data() == nullptr) {
        return SealFault::Library;
    }
    unsigned long long length = 0;
    const unsigned char* header = Bytes(sealed);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            plain.Data(), &length, nullptr, header + kSealedHeaderSize, cipherSize, header,
            kSealedHeaderSize, header + kBodyNonceAt, dataKey) != 0 ||
        length != plainSize) {
        return SealFault::Damaged;
    }
    if (GetU32(header + kVersionAt) == kSealVersionUnpadded) {
        image = std::move(plain);
        return SealFault::None;
    }
    // The padded image: its length, the image, then zeros to the size its length gives.
    const uint64_t imageSize = plainSize >= kLengthSize ? GetU64(plain.Data()) : 0;
    if (plainSize < kLengthSize || imageSize > plainSize - kLengthSize ||
        plainSize != PaddedImageSize(static_cast<std::size_t>(imageSize))) {
        return SealFault::Damaged;
    }
    const unsigned char* padding = plain.Data() + kLengthSize + imageSize;
    if (!sodium_is_zero(padding, plainSize - kLengthSize - static_cast<std::size_t>(imageSize))) {
        return SealFault::Damaged;
    }
    SecretBytes exact(static_cast<std::size_t>(imageSize));
    if (exact.Data() == nullptr) {
        return SealFault::Library;
    }
    std::memcpy(exact.Data(), plain.Data() + kLengthSize, static_cast<std::size_t>(imageSize));
    image = std::move(exact);
    return SealFault::None;
}

}  // namespace

std::size_t PaddedImageSize(std::size_t imageSize) {
    const std::size_t records = imageSize > kHeaderSize ? imageSize - kHeaderSize : 0;
    const std::size_t units = records == 0 ? 1 : (records + kPaddingUnit - 1) / kPaddingUnit;
    return kLengthSize + kHeaderSize + units * kPaddingUnit;
}

std::size_t MostSealedSize(int64_t seeings) {
    const auto records = static_cast<std::size_t>(seeings > 0 ? seeings : 0);
    return kSealedHeaderSize + PaddedImageSize(kHeaderSize + records * kRecordSize) + kSealTagSize;
}

KdfLimits ShippedLimits() {
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

KdfLimits LightestLimits() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

bool LimitsReadable(const KdfLimits& limits) {
    return limits.Ops >= crypto_pwhash_OPSLIMIT_MIN && limits.Ops <= kMostOps &&
           limits.Memory >= crypto_pwhash_MEMLIMIT_MIN && limits.Memory <= kMostMemory;
}

void WipeMemory(void* data, std::size_t size) {
    if (data != nullptr && size > 0) {
        sodium_memzero(data, size);
    }
}

void WipeText(std::string& text) {
    WipeMemory(text.data(), text.size());
    text.clear();
}

SecretBytes::SecretBytes(std::size_t size) {
    if (!SodiumReady()) {
        return;
    }
    // At least one byte, so that an empty record too has somewhere to be written.
    data_ = static_cast<unsigned char*>(sodium_malloc(size > 0 ? size : 1));
    if (data_ != nullptr) {
        std::memset(data_, 0, size > 0 ? size : 1);
        size_ = size;
    }
}

SecretBytes::~SecretBytes() {
    if (data_ != nullptr) {
        sodium_free(data_);  // wipes before it frees
    }
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        if (data_ != nullptr) {
            sodium_free(data_);
        }
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

const char* SealFaultText(SealFault fault) {
    switch (fault) {
        case SealFault::None:
            return "it opened";
        case SealFault::NotSealed:
            return "it is not a sealed data file";
        case SealFault::Truncated:
            return "it is shorter than a sealed data file can be";
        case SealFault::Version:
            return "it is sealed in a way this version does not know";
        case SealFault::Limits:
            return "its key derivation limits are out of range: it is damaged";
        case SealFault::WrongKey:
            return "the passphrase or recovery code does not open it (or it is damaged)";
        case SealFault::Damaged:
            return "it is damaged: its content does not authenticate";
        case SealFault::Library:
            return "the encryption library failed (out of memory?)";
        case SealFault::TooLarge:
            return "it is larger than the largest sealed record: it is damaged";
    }
    return "";
}

bool LooksSealed(std::string_view bytes) {
    return bytes.size() >= sizeof kSealMagic &&
           std::memcmp(bytes.data(), kSealMagic, sizeof kSealMagic) == 0;
}

bool LooksDamagedSeal(std::string_view bytes) {
    if (bytes.empty() || LooksSealed(bytes)) {
        return false;
    }
    if (bytes.size() < sizeof kSealMagic) {
        return std::memcmp(bytes.data(), kSealMagic, bytes.size()) == 0;
    }
    int changed = 0;
    for (std::size_t i = 0; i < sizeof kSealMagic; ++i) {
        changed += bytes[i] != kSealMagic[i] ? 1 : 0;
    }
    return changed <= 2;
}

void KeepSecretsOutOfCoreDumps() {
    (void)prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    (void)setrlimit(RLIMIT_CORE, &none);
}

SealFault ParseSealedHeader(std::string_view bytes, SealedHeader& header) {
    if (!LooksSealed(bytes)) {
        return SealFault::NotSealed;
    }
    if (bytes.size() < kSealedHeaderSize + kSealTagSize) {
        return SealFault::Truncated;
    }
    SealedHeader read;
    std::memcpy(read.Bytes.data(), bytes.data(), kSealedHeaderSize);
    read.Version = GetU32(read.Bytes.data() + kVersionAt);
    read.Algorithm = GetU32(read.Bytes.data() + kAlgorithmAt);
    read.Limits = {GetU64(read.Bytes.data() + kOpsAt), GetU64(read.Bytes.data() + kMemoryAt)};
    if ((read.Version != kSealVersion && read.Version != kSealVersionUnpadded) ||
        read.Algorithm != static_cast<uint32_t>(crypto_pwhash_ALG_ARGON2ID13)) {
        return SealFault::Version;
    }
    if (!LimitsReadable(read.Limits)) {
        return SealFault::Limits;
    }
    header = read;
    return SealFault::None;
}

bool PassphraseKey(std::string_view passphrase, const unsigned char* salt, const KdfLimits& limits,
                   SecretBytes& key) {
    SecretBytes derived(kSealKeySize);
    if (derived.Size() != kSealKeySize ||
        crypto_pwhash(derived.Data(), derived.Size(), passphrase.data(), passphrase.size(), salt,
                      limits.Ops, static_cast<std::size_t>(limits.Memory),
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return false;
    }
    key = std::move(derived);
    return true;
}

bool RecoveryKey(const SecretBytes& codeBytes, SecretBytes& key) {
    SecretBytes derived(kSealKeySize);
    if (derived.Size() != kSealKeySize || codeBytes.Size() != kRecoveryCodeBytes ||
        crypto_generichash(derived.Data(), derived.Size(),
                           reinterpret_cast<const unsigned char*>(kRecoveryContext),
                           sizeof kRecoveryContext - 1, codeBytes.Data(), codeBytes.Size()) != 0) {
        return false;
    }
    key = std::move(derived);
    return true;
}

std::string RecoveryCodeText(const unsigned char* bytes) {
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    std::size_t symbols = 0;
    for (std::size_t i = 0; i < kRecoveryCodeBytes; ++i) {
        buffer = (buffer << 8) | bytes[i];
        bits += 8;
        while (bits >= 5) {
            if (symbols > 0 && symbols % 4 == 0) {
                text += '-';
            }
            text += kAlphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
            ++symbols;
        }
    }
    sodium_memzero(&buffer, sizeof buffer);
    return text;
}

bool ReadRecoveryCode(std::string_view text, SecretBytes& bytes) {
    SecretBytes read(kRecoveryCodeBytes);
    if (read.Size() != kRecoveryCodeBytes) {
        return false;
    }
    uint32_t buffer = 0;
    int bits = 0;
    std::size_t symbols = 0, filled = 0;
    for (const char typed : text) {
        if (typed == ' ' || typed == '-' || typed == '\t' || typed == '\n' || typed == '\r') {
            continue;
        }
        char c = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
        c = c == 'O' ? '0' : (c == 'I' || c == 'L') ? '1' : c;
        const char* at = c == '\0' ? nullptr : std::strchr(kAlphabet, c);
        if (at == nullptr || ++symbols > kCodeSymbols) {
            return false;
        }
        buffer = (buffer << 5) | static_cast<uint32_t>(at - kAlphabet);
        bits += 5;
        if (bits >= 8) {
            read.Data()[filled++] = static_cast<unsigned char>(buffer >> (bits - 8));
            bits -= 8;
        }
    }
    sodium_memzero(&buffer, sizeof buffer);
    if (symbols != kCodeSymbols) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

void RecordSeal::Forget() {
    dataKey_ = SecretBytes();
    header_.fill(0);
}

bool RecordSeal::Create(std::string_view passphrase, const KdfLimits& limits,
                        std::string& recoveryCode) {
    SecretBytes code(kRecoveryCodeBytes);
    if (code.Size() != kRecoveryCodeBytes) {
        return false;
    }
    randombytes_buf(code.Data(), code.Size());
    if (!CreateWithCode(passphrase, limits, code)) {
        return false;
    }
    recoveryCode = RecoveryCodeText(code.Data());
    return true;
}

bool RecordSeal::CreateWithCode(std::string_view passphrase, const KdfLimits& limits,
                                const SecretBytes& codeBytes) {
    SecretBytes dataKey(kSealKeySize), recoveryKey, passKey;
    if (dataKey.Size() != kSealKeySize) {
        return false;
    }
    crypto_aead_xchacha20poly1305_ietf_keygen(dataKey.Data());
    std::array<unsigned char, kSealedHeaderSize> header{};
    std::memcpy(header.data(), kSealMagic, sizeof kSealMagic);
    PutU32(header.data() + kVersionAt, kSealVersion);
    PutU32(header.data() + kAlgorithmAt, static_cast<uint32_t>(crypto_pwhash_ALG_ARGON2ID13));
    PutU64(header.data() + kOpsAt, limits.Ops);
    PutU64(header.data() + kMemoryAt, limits.Memory);
    randombytes_buf(header.data() + kSaltAt, crypto_pwhash_SALTBYTES);
    if (!PassphraseKey(passphrase, header.data() + kSaltAt, limits, passKey) ||
        !RecoveryKey(codeBytes, recoveryKey)) {
        return false;
    }
    Wrap(header.data(), kPassNonceAt, kPassWrapAt, kPassWrapAssociated, dataKey, passKey);
    Wrap(header.data(), kRecoveryNonceAt, kRecoveryWrapAt, kRecoveryWrapAssociated, dataKey,
         recoveryKey);
    dataKey_ = std::move(dataKey);
    header_ = header;
    return true;
}

std::string RecordSeal::Seal(std::string_view image) const {
    if (!Holds()) {
        return std::string();
    }
    const std::size_t paddedSize = PaddedImageSize(image.size());
    SecretBytes padded(paddedSize);
    if (padded.Size() != paddedSize) {
        return std::string();
    }
    PutU64(padded.Data(), image.size());
    std::memcpy(padded.Data() + kLengthSize, image.data(), image.size());
    std::string sealed(kSealedHeaderSize + paddedSize + kSealTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(out, header_.data(), kSealedHeaderSize);
    // A record of the first version is saved in the current one: its wraps stay as they are.
    PutU32(out + kVersionAt, kSealVersion);
    randombytes_buf(out + kBodyNonceAt, kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + kSealedHeaderSize, nullptr, padded.Data(),
                                               paddedSize, out, kSealedHeaderSize, nullptr,
                                               out + kBodyNonceAt, dataKey_.Data());
    return sealed;
}

SealFault RecordSeal::OpenWithDataKey(std::string_view sealed, SecretBytes& image) const {
    SealedHeader header;
    if (const SealFault fault = ParseSealedHeader(sealed, header); fault != SealFault::None) {
        return fault;
    }
    if (!Holds()) {
        return SealFault::WrongKey;
    }
    return OpenBody(sealed, dataKey_.Data(), image);
}

SealFault RecordSeal::OpenWithWrapKey(std::string_view sealed, WrapSlot slot,
                                      const unsigned char* wrapKey, SecretBytes& image) {
    SealedHeader header;
    if (const SealFault fault = ParseSealedHeader(sealed, header); fault != SealFault::None) {
        return fault;
    }
    SecretBytes dataKey;
    if (!Unwrap(header.Bytes.data(), slot, wrapKey, dataKey)) {
        return SealFault::WrongKey;
    }
    SecretBytes opened;
    if (const SealFault fault = OpenBody(sealed, dataKey.Data(), opened);
        fault != SealFault::None) {
        return fault;
    }
    image = std::move(opened);
    dataKey_ = std::move(dataKey);
    header_ = header.Bytes;
    return SealFault::None;
}

SealFault RecordSeal::OpenWithPassphrase(std::string_view sealed, std::string_view passphrase,
                                         SecretBytes& image) {
    SealedHeader header;
    if (const SealFault fault = ParseSealedHeader(sealed, header); fault != SealFault::None) {
        return fault;
    }
    SecretBytes passKey;
    if (!PassphraseKey(passphrase, header.Bytes.data() + kSaltAt, header.Limits, passKey)) {
        return SealFault::Library;
    }
    return OpenWithWrapKey(sealed, WrapSlot::Passphrase, passKey.Data(), image);
}

SealFault RecordSeal::OpenWithRecoveryCode(std::string_view sealed, std::string_view code,
                                           SecretBytes& image) {
    SealedHeader header;
    if (const SealFault fault = ParseSealedHeader(sealed, header); fault != SealFault::None) {
        return fault;
    }
    SecretBytes codeBytes, recoveryKey;
    if (!ReadRecoveryCode(code, codeBytes)) {
        return SealFault::WrongKey;
    }
    if (!RecoveryKey(codeBytes, recoveryKey)) {
        return SealFault::Library;
    }
    return OpenWithWrapKey(sealed, WrapSlot::Recovery, recoveryKey.Data(), image);
}

}  // namespace zirvan
