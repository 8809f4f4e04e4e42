/*
 * Makes a self-signed authority and a server certificate signed by it, using OpenSSL, and writes
 * them as PEM files. The authority comes first because its name and key go into signing the other.
 * valid_ turns true only after the last of the three files is written, so a failure at an earlier
 * step leaves it false.
 */
#include "support/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QRandomGenerator>

#include <cstdio>
#include <memory>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

// The context gives OpenSSL the subject and issuer from which it works out values such as "hash"
// and "keyid:always". X509_add_ext() stores a copy, so the extension is freed here whether or not
// that succeeded.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
    bool authority, const QByteArray& names = {})
{
    CertPtr cert(X509_new());
    if (!cert)
        return {};
    X509* c = cert.get();
    // The field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), QRandomGenerator::global()->bounded(1, 1 << 30));
    // Starts an hour ago to allow for small clock differences, and ends in seven days.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 7L * 24 * 3600);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself as issuer, and below it is signed with its
    // own key.
    X509* signer = issuer ? issuer : c;
    X509_set_issuer_name(c, X509_get_subject_name(signer));
    // The order matters for the authority: its authority key identifier is copied from its own
    // subject key identifier, which must exist by then and is hashed from the public key set
    // above.
    bool ok = AddExtension(c, signer, NID_subject_key_identifier, "hash")
        && AddExtension(c, signer, NID_authority_key_identifier, "keyid:always");
    if (authority) {
        ok = ok && AddExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE")
            && AddExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && AddExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE")
            && AddExtension(c, signer, NID_key_usage, "critical,digitalSignature")
            && AddExtension(c, signer, NID_ext_key_usage, "serverAuth")
            && AddExtension(c, signer, NID_subject_alt_name, names.constData());
    }
    // The signature covers the fields and extensions, so signing comes last.
    if (!ok || X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256()) == 0)
        return {};
    return cert;
}

bool WritePem(const QString& path, X509* cert, EVP_PKEY* key)
{
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return false;
    // A null certificate selects the private key, which is written without encryption.
    const bool ok = cert ? PEM_write_X509(f, cert) == 1
                         : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closes the file even after a failed write, and counts a failed flush as an error too.
    return std::fclose(f) == 0 && ok;
}

} // namespace

TestCertificates::TestCertificates(const QByteArray& serverNames)
{
    if (!dir_.isValid())
        return;
    // Elliptic-curve keys take no time to make, unlike RSA ones.
    KeyPtr caKey(EVP_EC_gen("P-256"));
    KeyPtr serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey)
        return;
    CertPtr ca = MakeCertificate(caKey.get(), "wordloom test authority", nullptr, nullptr, true);
    if (!ca)
        return;
    CertPtr server
        = MakeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false, serverNames);
    if (!server)
        return;
    // The authority's private key is not written; it is gone when the constructor returns.
    valid_ = WritePem(caFile(), ca.get(), nullptr) && WritePem(certFile(), server.get(), nullptr)
        && WritePem(keyFile(), nullptr, serverKey.get());
}
