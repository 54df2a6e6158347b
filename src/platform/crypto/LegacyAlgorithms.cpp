/*
 * Builds one OpenSSL context on the first call and returns that same one from then on, never
 * freeing it.
 */
#include "platform/crypto/LegacyAlgorithms.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

ossl_lib_ctx_st* LegacyAlgorithms() {
    static OSSL_LIB_CTX* const context = [] {
        OSSL_LIB_CTX* created = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(created, "legacy");
        // Loading any provider by name turns off the automatic loading of the default one.
        OSSL_PROVIDER_load(created, "default");
        return created;
    }();
    return context;
}
