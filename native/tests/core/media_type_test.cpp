// Media types by path: the ones the page's module, worker and WebAssembly loads depend on.
#include "shell/core/assets/media_type.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quvo::shell::core {
namespace {

// Runs media_type_for over pairs of a path and the type expected for it. Most types follow the
// extension, but some go by the whole file name, and a path with no known extension falls back to
// application/octet-stream.
class MediaType : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(MediaType, FollowsTheFileName) {
  // The cases are only numbered, so a failure prints the path.
  EXPECT_EQ(media_type_for(GetParam().first), GetParam().second) << GetParam().first;
}

// LIB.JS shows that case is ignored, archive.tar.gz that the last extension counts, and
// assets.d/noextension that a dot in a folder name doesn't. manifest.json has a type of its own,
// which not-a-manifest.json must not get by merely ending the same way.
INSTANTIATE_TEST_SUITE_P(
    Paths, MediaType,
    ::testing::Values(
        std::pair{"/assets/index-C87DVFiL.js", "text/javascript"},
        std::pair{"/assets/worker.mjs", "text/javascript"},
        std::pair{"/assets/LIB.JS", "text/javascript"},
        std::pair{"/assets/ort.asyncify-DMmc6YqF.wasm", "application/wasm"},
        std::pair{"/assets/index-Co0LgaYr.css", "text/css"},
        std::pair{"/index.html", "text/html;charset=utf-8"},
        std::pair{"/sms-consent.htm", "text/html;charset=utf-8"},
        std::pair{"/manifest.json", "application/manifest+json"},
        std::pair{"/.well-known/assetlinks.json", "application/json"},
        std::pair{"/quvo-logo.svg", "image/svg+xml"}, std::pair{"/og-image.png", "image/png"},
        std::pair{"/favicon.ico", "image/x-icon"}, std::pair{"/robots.txt", "text/plain"},
        std::pair{"/sitemap.xml", "application/xml"},
        std::pair{"/assets/inter.woff2", "font/woff2"},
        std::pair{"/assets/inter.woff", "font/woff"}, std::pair{"/assets/mono.ttf", "font/ttf"},
        std::pair{"/assets/mono.otf", "font/otf"},
        std::pair{"/.well-known/apple-app-site-association", "application/octet-stream"},
        std::pair{"/assets.d/noextension", "application/octet-stream"},
        std::pair{"/.hidden", "application/octet-stream"},
        std::pair{"/archive.tar.gz", "application/octet-stream"},
        std::pair{"/not-a-manifest.json", "application/json"}));

}  // namespace
}  // namespace quvo::shell::core
