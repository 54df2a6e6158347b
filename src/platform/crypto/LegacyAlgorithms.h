#pragma once

struct ossl_lib_ctx_st;

/// A library context with OpenSSL's legacy provider loaded. It is kept apart from the default context so that TLS
/// never gets to see the old algorithms.
ossl_lib_ctx_st* LegacyAlgorithms();
