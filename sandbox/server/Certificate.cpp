/*
 * Makes a key and a self-signed certificate with OpenSSL, and keeps both in a folder for later
 * starts. The certificate is described and given its public key before it is signed, because the
 * signature covers all of that. OpenSSL objects created here are held by owners that free them,
 * also when Require throws.
 */
#include "sandbox/server/Certificate.h"

#include "core/Files.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sandbox {
namespace {

constexpr long day = 24L * 60 * 60;
constexpr long lifetime = 20L * 365 * day;
// Clients match the host they called against the alternative names, so a further host name has to
// be added here.
constexpr std::pair<int, const char*> extensions[] = {
    {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
    {NID_basic_constraints, "critical,CA:FALSE"},
    {NID_ext_key_usage, "serverAuth"},
};

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The sandbox's certificate could not be made.");
}

template <class T>
auto Own(T* object, void (*release)(T*)) {
    Require(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void WritePem(const std::filesystem::path& file, const std::function<int(BIO*)>& write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
    Require(write(memory.get()));
    char* text = nullptr;
    // The text lies inside the memory BIO and has no terminator, so the BIO must outlive the write
    // and the length must go with it.
    const size_t length = BIO_get_mem_data(memory.get(), &text);
    Require(Files::Replace(file, {text, length}));
}

void Describe(X509* certificate) {
    X509_set_version(certificate, X509_VERSION_3);
    // From 1 to 4294967296: the sum is made in 64 bits, so the largest draw does not wrap round to
    // 0.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::random_device()() + uint64_t{1});
    // Valid since yesterday, for a client whose clock is somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), lifetime);

    // This name belongs to the certificate, so it gets no owner of its own.
    X509_NAME* name = X509_get_subject_name(certificate);
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("Brivana sandbox"), -1, -1, 0));
    Require(X509_set_issuer_name(certificate, name));
    for (const auto& [kind, value] : extensions)
        Require(X509_add_ext(certificate,
                             Own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free).get(), -1));
}

} // namespace

Certificate Certificate::In(const std::filesystem::path& folder) {
    const Certificate files{folder / "certificate.pem", folder / "private/key.pem"};
    // If either is missing both are made anew, since a new key would not match an old certificate.
    if (exists(files.file) && exists(files.keyFile)) return files;
    create_directories(files.keyFile.parent_path());
    // Done before the key is written, as its PEM has no passphrase.
    permissions(files.keyFile.parent_path(), std::filesystem::perms::owner_all);

    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    Describe(certificate.get());
    Require(X509_set_pubkey(certificate.get(), key.get()) && X509_sign(certificate.get(), key.get(), EVP_sha256()));

    WritePem(files.keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(files.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace sandbox
