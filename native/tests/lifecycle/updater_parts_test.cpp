// The updater's pure parts: version order, the feed document, address and header rules, and
// minisign signatures made by Debian's minisign.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/services/http_client.hpp"
#include "shell/services/updater/updater_feed.hpp"
#include "shell/services/updater/updater_signature.hpp"
#include "shell/services/updater/updater_version.hpp"
#include "tests/lifecycle/lifecycle_setup.hpp"
#include "tests/lifecycle/minisign_keys.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Feeds tables of good and bad input straight to the parsers and checks, with no server involved.
// The feed tests start from the one document feed_document() builds, change a part of it and parse
// it against a running version 1.3.0. The signature tests share two key pairs made once for the
// suite, and run for both signature formats.
struct Ordered {
  const char* earlier;
  const char* later;
};

class VersionOrder : public testing::TestWithParam<Ordered> {};

TEST_P(VersionOrder, PutsTheEarlierVersionFirst) {
  auto earlier = parse_version(GetParam().earlier);
  auto later = parse_version(GetParam().later);
  ASSERT_TRUE(earlier && later);
  EXPECT_LT(compare_versions(*earlier, *later), 0);
  // Compared both ways round, so a comparison that answers "less" for everything fails.
  EXPECT_GT(compare_versions(*later, *earlier), 0);
}

// Each pair pins one rule: 1.9.9 before 1.10.0 and alpha.2 before alpha.10 need numeric, not
// textual, comparison; a pre-release comes before its release; a shorter list of identifiers comes
// before a longer one that begins with it; a numeric identifier comes before a word; and a leading
// "v" does not count.
INSTANTIATE_TEST_SUITE_P(SemanticPrecedence, VersionOrder,
                         testing::Values(Ordered{"1.3.0", "1.3.1"}, Ordered{"1.9.9", "1.10.0"},
                                         Ordered{"1.3.9", "2.0.0"}, Ordered{"1.4.0-beta", "1.4.0"},
                                         Ordered{"1.4.0-alpha.2", "1.4.0-alpha.10"},
                                         Ordered{"1.4.0-alpha", "1.4.0-alpha.1"},
                                         Ordered{"1.4.0-1", "1.4.0-alpha"},
                                         Ordered{"1.4.0-alpha.beta", "1.4.0-beta"},
                                         Ordered{"1.3.0", "v1.4.0"}));

TEST(VersionOrder, IgnoresBuildMetadata) {
  EXPECT_EQ(compare_versions(*parse_version("1.3.0+build.7"), *parse_version("1.3.0")), 0);
  // Build metadata plays no part in the order but stays in the text, while the leading "v" is
  // dropped.
  EXPECT_EQ(version_text(*parse_version("v1.4.0-rc.1+b2")), "1.4.0-rc.1+b2");
}

TEST(VersionParse, RefusesWhatIsNotASemanticVersion) {
  // Leading zeros are refused in the core ("01.3.0") and in a numeric pre-release identifier
  // ("1.3.0-01"), empty identifiers are refused too, and the twenty-digit number does not fit in
  // 64 bits.
  for (const char* text : {"", "1.3", "1.3.0.1", "01.3.0", "1.3.0-", "1.3.0-01", "1.3.0+", "x.y.z",
                           "1.3.0-a..b", " 1.3.0", "1.-3.0", "99999999999999999999.0.0"})
    EXPECT_FALSE(parse_version(text)) << text;
}

// Built anew on each call, so a test can edit its copy. The signature need not be a real one,
// because parse_feed hands it on without verifying it.
json feed_document() {
  return {{"version", "1.4.0"},
          {"notes", "Faster start"},
          {"pub_date", "2026-02-01T12:00:00Z"},
          {"platforms",
           {{"linux-x86_64", {{"url", "https://releases.example/quvo"}, {"signature", "c2ln"}}}}}};
}

const core::SemVer kRunning{1, 3, 0, "", ""};

TEST(Feed, ReadsTheReleaseOfThePlatform) {
  auto offered = parse_feed(feed_document().dump(), "linux-x86_64", kRunning);
  ASSERT_TRUE(offered) << offered.error();
  // The result has two layers: an error for a broken feed, and inside a good result an empty
  // optional for no update. Both are checked before the release is read.
  ASSERT_TRUE(*offered);
  const auto& release = *offered;
  EXPECT_EQ(release->version_text, "1.4.0");
  EXPECT_EQ(release->version, (core::SemVer{1, 4, 0, "", ""}));
  EXPECT_EQ(release->notes, "Faster start");
  EXPECT_EQ(release->date, "2026-02-01T12:00:00Z");
  EXPECT_EQ(release->url, "https://releases.example/quvo");
  EXPECT_EQ(release->signature, "c2ln");
  // Compared as parsed JSON, so spacing and key order do not matter.
  EXPECT_EQ(json::parse(release->raw_json), feed_document());
}

TEST(Feed, RefusesADocumentWithoutWhatAnInstallNeeds) {
  // Applies one edit to a fresh document, so each text below lacks just one thing.
  auto without = [](auto edit) {
    json feed = feed_document();
    edit(feed);
    return feed.dump();
  };
  // An empty signature is refused like a missing address, and "1.4" because it is not a full
  // version.
  for (const auto& text :
       {std::string("not json"), std::string("[]"), without([](json& f) { f.erase("version"); }),
        without([](json& f) { f["version"] = "1.4"; }),
        without([](json& f) { f.erase("platforms"); }),
        without([](json& f) { f["platforms"].erase("linux-x86_64"); }),
        without([](json& f) { f["platforms"]["linux-x86_64"].erase("url"); }),
        without([](json& f) { f["platforms"]["linux-x86_64"]["signature"] = ""; })})
    EXPECT_FALSE(parse_feed(text, "linux-x86_64", kRunning)) << text;
}

// A release that is not newer is no update, whatever platforms it was built for; only a newer one
// without this platform is a broken feed.
struct FeedForOthers {
  const char* version;
  bool is_update;
};

class FeedWithoutThisPlatform : public testing::TestWithParam<FeedForOthers> {};

TEST_P(FeedWithoutThisPlatform, IsNoUpdateUnlessItIsNewer) {
  json feed = feed_document();
  feed["version"] = GetParam().version;
  // The complete entry moves to another platform's key, so the missing platform is the only thing
  // wrong with the feed.
  feed["platforms"] = {{"darwin-aarch64", feed["platforms"]["linux-x86_64"]}};
  auto offered = parse_feed(feed.dump(), "linux-x86_64", kRunning);
  if (GetParam().is_update) {
    EXPECT_FALSE(offered);
  } else {
    ASSERT_TRUE(offered) << offered.error();
    EXPECT_FALSE(*offered);
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, FeedWithoutThisPlatform,
                         testing::Values(FeedForOthers{"1.2.9", false},
                                         FeedForOthers{"1.3.0", false},
                                         FeedForOthers{"1.3.0+build.7", false},
                                         FeedForOthers{"1.3.1", true}));

TEST(UpdateAddresses, AreHttpsOrPlainHttpOnlyOnLoopback) {
  for (const char* allowed :
       {"https://releases.example/latest.json", "http://127.0.0.1:8080/latest.json",
        "http://127.1.2.3/x", "http://[::1]:9/latest.json", "HTTPS://Example.org/a"})
    EXPECT_TRUE(check_http_url(allowed)) << allowed;
  for (const char* refused : {"http://releases.example/latest.json", "http://localhost/latest.json",
                              "http://127.0.0.1.example.com/x", "file:///etc/passwd",
                              "ftp://127.0.0.1/x", "quvo://update", "not an address"})
    EXPECT_FALSE(check_http_url(refused)) << refused;
}

TEST(UpdateHeaders, RefuseNamesThatAreNotTokensAndValuesThatBreakLines) {
  EXPECT_TRUE(check_header("X-Channel", "beta 2"));
  EXPECT_FALSE(check_header("", "x"));
  EXPECT_FALSE(check_header("Bad Name", "x"));
  // A line break inside a value would end the header and start another one.
  EXPECT_FALSE(check_header("X-A", "x\r\nInjected: yes"));
  // The length is given because a plain literal would end at the NUL and test only "x".
  EXPECT_FALSE(check_header("X-A", std::string("x\0y", 3)));
}

class Minisign : public testing::TestWithParam<bool> {
 protected:
  // Runs once for the suite, so both formats are tested with the same two key pairs.
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("quvo-minisign-" + std::to_string(::getpid())));
    keys_ = new tests::MinisignKeys(*folder_ / "ours");
    other_ = new tests::MinisignKeys(*folder_ / "other");
  }
  static void TearDownTestSuite() {
    delete keys_;
    delete other_;
    // The path is still needed here, so folder_ is deleted last.
    std::filesystem::remove_all(*folder_);
    delete folder_;
  }
  static MinisignKey key_of(const tests::MinisignKeys& keys) {
    auto key = parse_minisign_key(keys.public_key_file());
    EXPECT_TRUE(key) << key.error();
    // An unreadable key is recorded as a failure and replaced by an empty one, so the error is
    // never dereferenced.
    return key ? *key : MinisignKey{};
  }
  bool legacy() const { return GetParam(); }

  static inline std::filesystem::path* folder_ = nullptr;
  static inline tests::MinisignKeys* keys_ = nullptr;
  static inline tests::MinisignKeys* other_ = nullptr;
};

TEST_P(Minisign, AcceptsTheSignedFile) {
  ASSERT_TRUE(keys_->is_made());
  const std::string file = "the new program\n";
  EXPECT_TRUE(verify_minisign(file, keys_->signature_file(file, legacy()), key_of(*keys_)));
}

TEST_P(Minisign, RefusesAnotherFileAnotherKeyAndAnAlteredTrustedComment) {
  ASSERT_TRUE(keys_->is_made() && other_->is_made());
  const std::string file = "the new program\n";
  auto signature = keys_->signature_file(file, legacy());

  EXPECT_FALSE(verify_minisign("the new program!\n", signature, key_of(*keys_)));
  EXPECT_FALSE(verify_minisign(file.substr(0, 5), signature, key_of(*keys_)));
  auto other_key = verify_minisign(file, signature, key_of(*other_));
  ASSERT_FALSE(other_key);
  // The message must name the key, so a wrong key can be told from a damaged file.
  EXPECT_NE(other_key.error().find("signed with key"), std::string::npos) << other_key.error();

  // The text becomes "evil test release" while the file and its own signature stay valid, so only
  // the signature over the trusted comment can reveal the change.
  auto altered = signature;
  auto at = altered.find("quvo test release");
  ASSERT_NE(at, std::string::npos);
  altered.replace(at, 4, "evil");
  auto comment = verify_minisign(file, altered, key_of(*keys_));
  ASSERT_FALSE(comment);
  EXPECT_NE(comment.error().find("trusted comment"), std::string::npos) << comment.error();
}

INSTANTIATE_TEST_SUITE_P(LegacyAndPrehashed, Minisign, testing::Bool(),
                         [](const auto& info) { return info.param ? "legacy" : "prehashed"; });

TEST(MinisignKey, ReadsTheConfiguredKeyAndRefusesOtherText) {
  auto configured = tests::real_context()->config.plugins.at("updater").at("pubkey");
  auto key_file = decode_base64(configured.get<std::string>());
  ASSERT_TRUE(key_file);
  EXPECT_TRUE(parse_minisign_key(*key_file));
  EXPECT_FALSE(parse_minisign_key("untrusted comment: x\nnot base64\n"));
  // Valid Base64, but far too short to hold a key.
  EXPECT_FALSE(parse_minisign_key("untrusted comment: x\nRWQ=\n"));
  EXPECT_FALSE(verify_minisign("x", "untrusted comment: only one line\n", MinisignKey{}));
}

}  // namespace
}  // namespace quvo::shell::services
