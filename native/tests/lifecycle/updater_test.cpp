// The updater against a loopback feed, with releases signed by Debian's minisign: what it offers,
// what it installs, and that a release whose file does not hold leaves the program untouched.
#include "shell/services/updater/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/services/updater/updater_client.hpp"
#include "shell/services/updater/updater_signature.hpp"
#include "tests/fakes/loopback_http_server.hpp"
#include "tests/fakes/recorded_log.hpp"
#include "tests/lifecycle/lifecycle_setup.hpp"
#include "tests/lifecycle/minisign_keys.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
using runtime::LogLevel;
namespace fs = std::filesystem;

// Runs the updater client, and later the same updater behind page commands, against a loopback
// server and a small program file in a temporary folder. publish() puts a release and the feed
// that names it on the server, settings() describes a running 1.3.0 that reads this feed, and
// expect_program() checks what is on disk afterwards. The usual path is check, download, install,
// each taking the result of the one before. A suite shares one key pair, while server, folder and
// program are new for each test.
const std::string kOldProgram = "#!/bin/sh\necho old\n";
const std::string kNewProgram = "#!/bin/sh\necho new\n";

class UpdaterTest : public testing::Test {
 protected:
  // Fixtures derived from this one inherit the pair of suite functions, so each suite makes its
  // own keys and deletes them before the next suite sets the static pointers again.
  static void SetUpTestSuite() {
    keys_folder_ = new fs::path(fs::temp_directory_path() /
                                ("quvo-updater-keys-" + std::to_string(::getpid())));
    keys_ = new tests::MinisignKeys(*keys_folder_);
  }
  static void TearDownTestSuite() {
    delete keys_;
    fs::remove_all(*keys_folder_);
    delete keys_folder_;
  }

  void SetUp() override {
    ASSERT_TRUE(keys_->is_made());
    // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quvo-updater-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    target_ = folder_ / "quvo";
    tests::write_text(target_, kOldProgram);
    // Set explicitly because the umask decides the mode of a new file, and the install test
    // compares the mode afterwards.
    fs::permissions(target_, fs::perms(0755));
  }
  void TearDown() override { fs::remove_all(folder_); }

  UpdaterSettings settings(std::vector<std::string> endpoints = {}) const {
    // Without endpoints the client reads the feed that publish() writes. The version 1.3.0 below
    // is what "newer" is measured against in these tests.
    if (endpoints.empty()) endpoints = {server_.url("/latest.json")};
    return {endpoints, keys_->pubkey(), core::SemVer{1, 3, 0, "", ""}, target_};
  }

  // Publishes `version` whose file is `file`, signed with `signature` (ours of `file` if empty).
  void publish(const std::string& version, const std::string& file, std::string signature = "",
               std::optional<size_t> announced = std::nullopt) {
    if (signature.empty()) signature = keys_->signature(file);
    // The announced length is passed apart from the body, so a test can promise more bytes than it
    // sends. The version in the path keeps the files of two releases apart.
    server_.serve("/quvo-" + version, {200, file, announced});
    server_.serve(
        "/latest.json",
        {200, json{{"version", version},
                   {"notes", "Notes of " + version},
                   {"pub_date", "2026-02-01T12:00:00Z"},
                   {"platforms",
                    {{std::string(this_platform()),
                      {{"url", server_.url("/quvo-" + version)}, {"signature", signature}}}}}}
                  .dump()});
  }

  // The folder holds the program and nothing else: no half-written file was left behind.
  void expect_program(const std::string& content) const {
    EXPECT_EQ(tests::read_text(target_), content);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    // A temporary file left beside the program, after success or failure, would show up as a
    // second name.
    EXPECT_EQ(names, std::vector<std::string>{"quvo"});
  }

  static inline fs::path* keys_folder_ = nullptr;
  static inline tests::MinisignKeys* keys_ = nullptr;
  tests::LoopbackHttpServer server_;
  fs::path folder_;
  fs::path target_;
};

TEST_F(UpdaterTest, InstallsANewerVersionInPlaceKeepingItsPermissions) {
  // Recording starts before the client works, and the whole log is compared at the end, so an
  // extra line fails the test as a missing one does.
  tests::RecordedLog log;
  publish("1.4.0", kNewProgram);
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release) << release.error();
  // An error means the check failed; an empty optional means that there is no update. A release is
  // there only when both layers hold a value.
  ASSERT_TRUE(*release);
  EXPECT_EQ((*release)->version_text, "1.4.0");

  auto update = client.download(**release, {}, nullptr);
  ASSERT_TRUE(update) << update.error();
  ASSERT_TRUE(client.install(*update));
  expect_program(kNewProgram);
  EXPECT_EQ(fs::status(target_).permissions() & fs::perms::mask, fs::perms(0755));
  EXPECT_EQ(log.lines(),
            (std::vector<tests::RecordedLog::Line>{
                {LogLevel::Info, "[updater] installed 1.4.0; it applies on the next launch"}}));
}

TEST_F(UpdaterTest, OffersNothingMoreOnceAnUpdateIsInstalled) {
  publish("1.4.0", kNewProgram);
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release && *release);
  auto update = client.download(**release, {}, nullptr);
  ASSERT_TRUE(update && client.install(*update));

  // Version 1.5.0 is newer than both the running and the installed version, yet the same client
  // must stay quiet: once it has installed, check() offers nothing and a second install() is
  // refused.
  publish("1.5.0", "#!/bin/sh\necho newer\n");
  auto after = client.check({});
  ASSERT_TRUE(after) << after.error();
  EXPECT_FALSE(*after);
  EXPECT_FALSE(client.install(*update));
  expect_program(kNewProgram);
}

class UpdaterNotNewer : public UpdaterTest, public testing::WithParamInterface<const char*> {};

TEST_P(UpdaterNotNewer, AnswersNoUpdate) {
  // The file is properly signed, so the version alone decides the answer.
  publish(GetParam(), kNewProgram);
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release) << release.error();
  EXPECT_FALSE(*release);
}

// 1.3.0-rc.1 comes before the running 1.3.0, and 1.3.0+rebuilt equals it because build metadata
// does not count.
INSTANTIATE_TEST_SUITE_P(SameOrOlder, UpdaterNotNewer,
                         testing::Values("1.3.0", "1.2.9", "1.3.0-rc.1", "1.3.0+rebuilt", "0.9.0"));

TEST_F(UpdaterTest, RefusesToInstallAVersionThatIsNotNewerEvenWhenSigned) {
  publish("1.3.0", kNewProgram);
  UpdaterClient client(settings());
  // Built by hand to go round check(), which would not offer it. The download succeeds because the
  // signature is good, so install() has to compare the versions itself.
  Release same{core::SemVer{1, 3, 0, "", ""}, "1.3.0", {}, {}, server_.url("/quvo-1.3.0"),
               keys_->signature(kNewProgram), "{}"};
  auto update = client.download(same, {}, nullptr);
  ASSERT_TRUE(update) << update.error();
  auto installed = client.install(*update);
  ASSERT_FALSE(installed);
  expect_program(kOldProgram);
}

TEST_F(UpdaterTest, ABadSignatureInstallsNothingAndErrors) {
  // A well-formed signature by the right key, but of other content, so the mismatch can only be
  // found once the file has arrived.
  publish("1.4.0", kNewProgram, keys_->signature("some other file"));
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release && *release);
  auto update = client.download(**release, {}, nullptr);
  ASSERT_FALSE(update);
  EXPECT_NE(update.error().find("signature"), std::string::npos) << update.error();
  expect_program(kOldProgram);
}

// The signature is read, and checked as far as it can be without the file, before anything is
// fetched: a release that cannot hold costs no download.
struct HopelessSignature {
  const char* label;
  // Receives the text of a good signature file, before Base64, and returns the text to publish.
  std::function<std::string(const std::string& good_file)> alter;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; otherwise it would dump
// the bytes of the struct.
void PrintTo(const HopelessSignature& c, std::ostream* out) {
  *out << c.label;
}

class HopelessSignatures : public UpdaterTest,
                           public testing::WithParamInterface<HopelessSignature> {};

TEST_P(HopelessSignatures, FetchNoFile) {
  // Encoded after the change, so the outer Base64 is valid and it is the signature text inside
  // that gets refused.
  publish("1.4.0", kNewProgram,
          tests::base64(GetParam().alter(keys_->signature_file(kNewProgram))));
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release && *release);
  auto update = client.download(**release, {}, nullptr);
  ASSERT_FALSE(update);
  // The cases fail with different messages, so only the part shared by "signature" and "signed" is
  // looked for.
  EXPECT_NE(update.error().find("sign"), std::string::npos) << update.error();
  // The feed itself was requested, so the list is not empty; what must be missing is the path of
  // the file.
  for (const auto& request : server_.requests()) EXPECT_NE(request.path, "/quvo-1.4.0");
  expect_program(kOldProgram);
}

// The second line of a signature file, decoded, changed by `change`, encoded again.
std::string with_signature_line(const std::string& file,
                                const std::function<void(std::string&)>& change) {
  // For "c\nQUJD\nt\n" the ends are 1 and 6, so the line is the four characters from 2. The tail
  // is taken from second_end and so keeps its line break. A line that does not decode returns the
  // file unchanged.
  auto first_end = file.find('\n');
  auto second_end = file.find('\n', first_end + 1);
  auto line = decode_base64(file.substr(first_end + 1, second_end - first_end - 1));
  if (!line) return file;
  change(*line);
  return file.substr(0, first_end + 1) + tests::base64(*line) + file.substr(second_end);
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, HopelessSignatures,
    testing::Values(
        HopelessSignature{"not_minisign", [](const std::string&) { return std::string("no"); }},
        HopelessSignature{"another_key",
                          [](const std::string& file) {
                            // In a minisign signature the key id follows two algorithm bytes, so
                            // flipping a bit of byte 2 names another key.
                            return with_signature_line(file, [](std::string& l) { l[2] ^= 1; });
                          }},
        HopelessSignature{"unknown_algorithm",
                          [](const std::string& file) {
                            // Byte 1 belongs to the algorithm mark, and the changed mark matches
                            // no known format.
                            return with_signature_line(file, [](std::string& l) { l[1] = 'x'; });
                          }},
        HopelessSignature{"altered_trusted_comment",
                          [](std::string file) {
                            // The signature over the trusted comment covers the comment and the
                            // file's signature, not the file, so this change can be found without
                            // a download.
                            auto at = file.find("quvo test release");
                            return file.replace(at, 4, "evil");
                          }}),
    [](const auto& info) { return std::string(info.param.label); });

// A file beyond the size an update can have is given up as soon as that is known, whether its
// length is announced or only seen as it arrives; it is never held whole in memory.
class OversizedDownload : public UpdaterTest, public testing::WithParamInterface<bool> {};

TEST_P(OversizedDownload, IsRefusedAndInstallsNothing) {
  // 65536 bytes against a cap of 1000, signed correctly by publish(), so size is the only reason
  // to refuse it.
  const std::string big(64 * 1024, 'x');
  const bool is_announced = GetParam();
  publish("1.4.0", big, "", is_announced ? std::optional<size_t>(big.size()) : std::nullopt);
  auto capped = settings();
  capped.max_download_bytes = 1000;
  UpdaterClient client(capped);
  auto release = client.check({});
  ASSERT_TRUE(release && *release);
  auto update = client.download(**release, {}, nullptr);
  ASSERT_FALSE(update);
  // The message is the same whether the length was announced or counted on arrival.
  EXPECT_EQ(update.error(),
            "the download from " + server_.url("/quvo-1.4.0") + " is larger than 1000 bytes");
  expect_program(kOldProgram);
}

INSTANTIATE_TEST_SUITE_P(Lengths, OversizedDownload, testing::Bool(),
                         [](const auto& info) { return info.param ? "announced" : "unannounced"; });

// A feed far beyond any real one is given up at the cap, as the download is; the next feed is
// tried.
class OversizedFeed : public UpdaterTest, public testing::WithParamInterface<bool> {};

TEST_P(OversizedFeed, IsRefusedAtTheCap) {
  // Half as much again as the cap, so the limit is crossed well before the body ends.
  const std::string huge((kMaxFeedBytes * 3) / 2, ' ');
  const bool is_announced = GetParam();
  server_.serve("/huge.json",
                {200, huge, is_announced ? std::optional<size_t>(huge.size()) : std::nullopt});
  // With a single feed its own error becomes the result of the check, so the exact text can be
  // compared.
  UpdaterClient client(settings({server_.url("/huge.json")}));
  auto release = client.check({});
  ASSERT_FALSE(release);
  EXPECT_EQ(release.error(), "the download from " + server_.url("/huge.json") + " is larger than " +
                                 std::to_string(kMaxFeedBytes) + " bytes");

  publish("1.4.0", kNewProgram);
  // The same oversized feed comes first again, and its failure must lead on to the good one.
  UpdaterClient fallback(settings({server_.url("/huge.json"), server_.url("/latest.json")}));
  auto next = fallback.check({});
  ASSERT_TRUE(next) << next.error();
  EXPECT_TRUE(*next);
}

INSTANTIATE_TEST_SUITE_P(Lengths, OversizedFeed, testing::Bool(),
                         [](const auto& info) { return info.param ? "announced" : "unannounced"; });

// A feed drip-fed a byte at a time passes the stall guard for as long as it likes: its time limit
// gives it up, and the next feed is tried.
TEST_F(UpdaterTest, AFeedDripFedPastItsTimeLimitIsGivenUp) {
  // One hundred bytes at 100 ms each would take about ten seconds; the limit of 800 ms set below
  // ends it after roughly eight bytes.
  server_.serve(
      "/slow.json",
      {.status = 200, .body = std::string(100, ' '), .drip = std::chrono::milliseconds(100)});
  publish("1.4.0", kNewProgram);
  auto limited = settings({server_.url("/slow.json"), server_.url("/latest.json")});
  limited.feed_time_limit = std::chrono::milliseconds(800);
  UpdaterClient client(limited);
  // The second feed succeeds, so the failure of the first does not appear in the result and can
  // only be seen in the log.
  tests::RecordedLog log;
  auto release = client.check({});
  ASSERT_TRUE(release) << release.error();
  EXPECT_TRUE(*release);
  ASSERT_FALSE(log.lines().empty());
  // Only the beginning is compared, so the end of the message may vary from run to run.
  EXPECT_TRUE(log.lines()[0].second.starts_with("[updater] the download from " +
                                                server_.url("/slow.json") +
                                                " failed: Operation timed out after"))
      << log.lines()[0].second;
}

TEST_F(UpdaterTest, ATruncatedDownloadLeavesTheProgramIntact) {
  // Ten of the nineteen bytes are sent, just the first line of the script, while the full length
  // is announced and the signature is that of the whole file.
  publish("1.4.0", kNewProgram.substr(0, 10), keys_->signature(kNewProgram), kNewProgram.size());
  UpdaterClient client(settings());
  auto release = client.check({});
  ASSERT_TRUE(release && *release);
  auto update = client.download(**release, {}, nullptr);
  ASSERT_FALSE(update);
  expect_program(kOldProgram);
}

TEST_F(UpdaterTest, AFileOutsideHttpsIsNotFetched) {
  UpdaterClient client(settings());
  // Made by hand, so no feed has looked at the address and download() has to refuse it itself.
  Release release{core::SemVer{1, 4, 0, "", ""}, "1.4.0", {}, {}, "http://releases.example/quvo",
                  keys_->signature(kNewProgram), "{}"};
  auto update = client.download(release, {}, nullptr);
  ASSERT_FALSE(update);
  EXPECT_NE(update.error().find("HTTPS"), std::string::npos) << update.error();
  expect_program(kOldProgram);
}

// A host name could be made to resolve anywhere, so plain HTTP is refused before any request,
// even to a name of this machine; the text leaves the query out.
TEST_F(UpdaterTest, APlainHttpFeedOnAHostNameIsRefusedUnasked) {
  publish("1.4.0", kNewProgram);
  // The same server, reached by name instead of by address. The query holds a token so that the
  // comparison below shows it is kept out of the error text.
  UpdaterClient client(settings({server_.url_by_name("/latest.json?token=t0ken")}));
  auto release = client.check({});
  ASSERT_FALSE(release);
  EXPECT_EQ(release.error(),
            "only HTTPS addresses are fetched, not " + server_.url_by_name("/latest.json"));
  // An empty list shows that the refusal came before any connection was used.
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(UpdaterTest, TriesTheNextFeedWhenOneFailsAndReadsNoContentAsNoUpdate) {
  publish("1.4.0", kNewProgram);
  UpdaterClient fallback(settings({server_.url("/missing.json"), server_.url("/latest.json")}));
  auto release = fallback.check({});
  ASSERT_TRUE(release) << release.error();
  ASSERT_TRUE(*release);

  UpdaterClient failing(settings({server_.url("/missing.json")}));
  // With no further feed to try, the failure becomes the answer instead of "no update".
  EXPECT_FALSE(failing.check({}));

  // Status 204 has no body to parse; it is a good answer that means no update, not a failed feed.
  server_.serve("/empty.json", {204, ""});
  UpdaterClient empty(settings({server_.url("/empty.json")}));
  auto none = empty.check({});
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(*none);
}

// Through the page's commands: the answer's shape, the progress channel and the resource table.
class UpdaterPluginTest : public UpdaterTest {
 protected:
  void SetUp() override {
    UpdaterTest::SetUp();
    auto made = settings();
    // Both plugins share this table, so an id handed out by the updater can be closed through the
    // resources plugin.
    resources_ = std::make_shared<ResourceTable>();
    app_ = std::make_unique<tests::WindowlessApp>(
        std::vector<core::Plugin>{
            make_updater_plugin(resources_, [made](const core::AppHandle&) { return made; }),
            make_resources_plugin(resources_)},
        tests::lifecycle_setup());
    ASSERT_TRUE(app_->app().setup_plugins());
  }
  void TearDown() override {
    // The application goes first, while the folder its updater writes to still exists.
    app_.reset();
    UpdaterTest::TearDown();
  }

  json value_of(const tests::Answer& answer) {
    EXPECT_FALSE(answer.is_error()) << answer.text;
    // An error gives the same null as "no update", but the expectation above has already failed
    // the test by then.
    return answer.is_error() ? json() : json::parse(answer.text);
  }

  std::shared_ptr<ResourceTable> resources_;
  std::unique_ptr<tests::WindowlessApp> app_;
};

TEST_F(UpdaterPluginTest, CheckAnswersTheUpdateWithItsResourceIdAndSendsTheHeaders) {
  publish("1.4.0", kNewProgram);
  auto update =
      value_of(app_->call("plugin:updater|check",
                          {{"headers", json::array({json::array({"X-Quvo-Channel", "beta"})})}}));
  ASSERT_TRUE(update.is_object());
  EXPECT_TRUE(update["rid"].is_number_unsigned());
  EXPECT_EQ(update["currentVersion"], "1.3.0");
  EXPECT_EQ(update["version"], "1.4.0");
  EXPECT_EQ(update["date"], "2026-02-01T12:00:00Z");
  EXPECT_EQ(update["body"], "Notes of 1.4.0");
  EXPECT_EQ(update["rawJson"]["version"], "1.4.0");
  ASSERT_FALSE(server_.requests().empty());
  // The first request is the one for the feed, so the header given to the command must already be
  // on it.
  EXPECT_NE(server_.requests()[0].head.find("X-Quvo-Channel: beta"), std::string::npos);

  // A value that contains a line break must reject the whole command.
  auto injected = app_->call("plugin:updater|check",
                             {{"headers", json::array({json::array({"X-A", "x\r\nEvil: 1"})})}});
  EXPECT_TRUE(injected.is_error());
}

TEST_F(UpdaterPluginTest, DownloadAndInstallReportsProgressThenAnswersAndCheckGoesQuiet) {
  publish("1.4.0", kNewProgram);
  auto update = value_of(app_->call("plugin:updater|check"));
  ASSERT_TRUE(update.is_object());
  auto done = app_->call("plugin:updater|download_and_install",
                         {{"onEvent", "__CHANNEL__:41"}, {"rid", update["rid"]}});
  ASSERT_FALSE(done.is_error()) << done.text;
  EXPECT_EQ(done.text, "null");
  expect_program(kNewProgram);

  auto events = app_->delivered_to(41);
  // At least Started, one Progress and Finished; how many chunks lie between them is left open.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(),
            (json{{"event", "Started"}, {"data", {{"contentLength", kNewProgram.size()}}}}));
  EXPECT_EQ(events.back(), (json{{"event", "Finished"}}));
  size_t received = 0;
  // Skips the first and last event. Written as i + 1 so that the unsigned size is never subtracted
  // from. However the file was split, the chunk lengths must add up to its nineteen bytes.
  for (size_t i = 1; i + 1 < events.size(); ++i) {
    EXPECT_EQ(events[i]["event"], "Progress");
    received += events[i]["data"]["chunkLength"].get<size_t>();
  }
  EXPECT_EQ(received, kNewProgram.size());

  EXPECT_EQ(value_of(app_->call("plugin:updater|check")), json());
  // Installing does not use up the id of the update: the first close still finds it, and the
  // second shows that closing removed it.
  EXPECT_FALSE(app_->call("plugin:resources|close", {{"rid", update["rid"]}}).is_error());
  EXPECT_EQ(app_->call("plugin:resources|close", {{"rid", update["rid"]}}).text,
            "resource id " + update["rid"].dump() + " is invalid");
}

TEST_F(UpdaterPluginTest, DownloadThenInstallWithTheDownloadedFilesId) {
  publish("1.4.0", kNewProgram);
  auto update = value_of(app_->call("plugin:updater|check"));
  ASSERT_TRUE(update.is_object());
  // The answer is a second resource id that stands for the downloaded file; the program on disk
  // must not change until install is called with both ids.
  auto bytes = value_of(app_->call("plugin:updater|download",
                                   {{"onEvent", "__CHANNEL__:7"}, {"rid", update["rid"]}}));
  ASSERT_TRUE(bytes.is_number_unsigned());
  expect_program(kOldProgram);
  auto installed =
      app_->call("plugin:updater|install", {{"updateRid", update["rid"]}, {"bytesRid", bytes}});
  EXPECT_FALSE(installed.is_error()) << installed.text;
  expect_program(kNewProgram);
}

TEST_F(UpdaterPluginTest, ABadSignatureRejectsTheCallAndSendsNoFinish) {
  publish("1.4.0", kNewProgram, keys_->signature("another file"));
  auto update = value_of(app_->call("plugin:updater|check"));
  ASSERT_TRUE(update.is_object());
  auto done = app_->call("plugin:updater|download_and_install",
                         {{"onEvent", "__CHANNEL__:5"}, {"rid", update["rid"]}});
  EXPECT_TRUE(done.is_error());
  // Started or Progress may have been sent before the signature failed, so only the event that
  // reports completion is ruled out.
  for (const auto& event : app_->delivered_to(5)) EXPECT_NE(event["event"], "Finished");
  expect_program(kOldProgram);
}

TEST_F(UpdaterPluginTest, RefusesUnknownResourcesAndMalformedChannels) {
  EXPECT_EQ(app_->call("plugin:updater|download_and_install",
                       {{"onEvent", "__CHANNEL__:5"}, {"rid", 999}})
                .text,
            "resource id 999 is invalid");
  // Id 1 has not been handed out either, yet the answer is about the channel: the arguments are
  // checked before the resource is looked up.
  auto channel = app_->call("plugin:updater|download_and_install", {{"onEvent", "5"}, {"rid", 1}});
  EXPECT_EQ(channel.text,
            "invalid args `onEvent` for command `download_and_install`: invalid type: string "
            "\"5\", expected a channel");
}

TEST(UpdaterSettingsTest, TakeTheFeedFromTheEnvironmentAndInstallOverTheRunningProgram) {
  tests::WindowlessApp app(std::vector<core::Plugin>{}, tests::lifecycle_setup());
  auto configured = updater_settings(app.handle());
  ASSERT_TRUE(configured) << configured.error();
  EXPECT_EQ(configured->endpoints, app.handle()
                                       .context()
                                       .config.plugins.at("updater")
                                       .at("endpoints")
                                       .get<std::vector<std::string>>());
  // The link /proc/self/exe leads to the running program, here the test binary itself, so this
  // test only reads the settings and installs nothing.
  EXPECT_EQ(configured->target, fs::read_symlink("/proc/self/exe"));
  EXPECT_EQ(configured->current_version, (core::SemVer{1, 3, 0, "", ""}));

  // The same application gives a different answer now, so the variable is read on each call and
  // not once at start. It is unset before the assertion, which could otherwise return early and
  // leave it to later tests.
  setenv("QUVO_UPDATE_FEED", "http://127.0.0.1:9/latest.json", 1);
  auto overridden = updater_settings(app.handle());
  unsetenv("QUVO_UPDATE_FEED");
  ASSERT_TRUE(overridden);
  EXPECT_EQ(overridden->endpoints, std::vector<std::string>{"http://127.0.0.1:9/latest.json"});
}

}  // namespace
}  // namespace quvo::shell::services
