// The cash wallet's and identity tab's rules: state, chain, names, scans, amounts, the challenge and its poll.
import { describe, expect, it, vi } from "vitest";
import { typedAmount, formatUsd } from "./amounts";
import { credentialDisplayName } from "./credentialName";
import { earlyAccessProblem, earlyAccessStart } from "./earlyAccess";
import { addressFromScan, contactFromScan, isVerifiedAnswer } from "./scannedText";
import { webAddressOf } from "./walletApi";
import { pollIntervalMs, pollUntilReady, runWalletChallenge } from "./walletChallenge";
import type { WalletProvision } from "./walletRecords";
import { loopbackSdkUrl, walletClassOf, type ChallengeCallback, type WalletSdk } from "./walletSdk";
import { chainOf, walletStateOf } from "./walletState";

const address = "0x" + "ab12".repeat(10);

describe("the wallet state", () => {
  it.each([
    ["a disabled wallet", { enabled: false, address }, "waitlist"],
    ["enabled with neither address nor challenge", { enabled: true }, "waitlist"],
    ["a pending setup", { enabled: true, challengeId: "c-1" }, "setup"],
    ["an address", { enabled: true, address, challengeId: "c-1" }, "ready"],
  ] as const)("%s is %s", (_, provision, state) => {
    expect(walletStateOf(provision)).toBe(state);
  });

  it.each([
    ["BASE-SEPOLIA", "Base", "base"],
    ["eth-mainnet", "Ethereum", "ethereum"],
    ["MATIC-AMOY", "Polygon", "polygon"],
    ["POLYGON", "Polygon", "polygon"],
    ["SOL-DEVNET", "Solana", "solana"],
    ["AVAX-FUJI", "AVAX-FUJI", "base"],
    ["", "Base", "base"],
    [undefined, "Base", "base"],
  ])("the chain %s shows %s and sends %s", (blockchain, label, network) => {
    expect(chainOf(blockchain)).toEqual({ label, network });
  });
});

describe("what the wallet shows", () => {
  it.each([
    ["VerifiableSkillCredential", "Skill"],
    ["proof_of_address", "proof of address"],
    ["VerifiableCredential", "Credential"],
    ["", "Credential"],
    [undefined, "Credential"],
    ["CourseCompletion2026Credential", "Course Completion2026"],
    ["age-over--18", "age over 18"],
  ])("a credential of type %j is named %j", (type, name) => {
    expect(credentialDisplayName(type)).toBe(name);
  });

  it.each([
    ["12,5a.0", "125.0"],
    ["$ 1 000.50", "1000.50"],
    ["-3", "3"],
  ])("typing %j leaves %j", (typed, kept) => {
    expect(typedAmount(typed)).toBe(kept);
  });

  it("shows dollars with exactly two decimals in the locale's format", () => {
    expect(formatUsd(1234.5, "en")).toBe("$1,234.50");
    expect(formatUsd(1234.5, "de")).toBe("$1.234,50");
  });
});

describe("a scanned code", () => {
  it.each([
    ["a Quvo user code in capitals", "QUVO:USER:abcdefghij123456", { name: "Quvo contact", handle: "abcdefghij", verified: true }],
    ["a JSON card", '{"name":"Ama","handle":"@ama","verified":true}', { name: "Ama", handle: "@ama", verified: false }],
    ["a JSON card without a name", '{"handle":"@m"}', { name: '{"handle":"@m"}', handle: "@m", verified: false }],
    ["a JSON list", '["Ama"]', { name: '["Ama"]', verified: false }],
    ["a JSON number", "42", { name: "42", verified: false }],
    ["plain text", "Marcus", { name: "Marcus", verified: false }],
  ])("%s becomes a contact", (_, text, contact) => {
    expect(contactFromScan(text)).toEqual(contact);
  });

  it.each([
    ["a bare address", address, address],
    ["a payment link", `ethereum:${address}@84532?value=1`, address],
    ["a run of 41 hex digits", `${address}f`, null],
    ["an address cut short", address.slice(0, 41), null],
    ["no address", "hello", null],
  ])("%s gives its address", (_, text, found) => {
    expect(addressFromScan(text)).toBe(found);
  });

  it.each([
    [{ verified: true }, true],
    [{ valid: true }, true],
    [{ isValid: true }, true],
    [{ status: "Verified" }, true],
    [{ status: "OK" }, true],
    [{ status: "valid" }, true],
    [{ status: "invalid" }, false],
    [{ status: "not verified" }, false],
    [{ verified: "true" }, false],
    [null, false],
  ])("the verify answer %j confirms: %s", (answer, verified) => {
    expect(isVerifiedAnswer(answer)).toBe(verified);
  });
});

describe("the provider's SDK", () => {
  const session = { challengeId: "c-7", appId: "app", userToken: "token", encryptionKey: "key" };

  function fakeSdk(finish: (done: ChallengeCallback) => void, calls: string[] = []) {
    return class implements WalletSdk {
      setAppSettings(settings: { appId: string }) {
        calls.push(`app ${settings.appId}`);
      }
      setAuthentication(auth: { userToken: string; encryptionKey: string }) {
        calls.push(`auth ${auth.userToken} ${auth.encryptionKey}`);
      }
      async getDeviceId() {
        calls.push("device");
        return "device-1";
      }
      execute(challengeId: string, done: ChallengeCallback) {
        calls.push(`execute ${challengeId}`);
        finish(done);
      }
    };
  }

  it("makes the four calls in order and resolves when the callback has no error", async () => {
    const calls: string[] = [];
    await runWalletChallenge(session, fakeSdk((done) => done(undefined, { status: "COMPLETE" }), calls));
    expect(calls).toEqual(["app app", "auth token key", "device", "execute c-7"]);
  });

  it.each([
    ["a field missing", { ...session, userToken: undefined }, fakeSdk((done) => done()), "Wallet challenge is missing required fields"],
    ["an SDK without execute", session, class { setAppSettings() {} setAuthentication() {} getDeviceId() { return ""; } }, "Wallet SDK failed to load"],
    ["a PIN screen that reports an error", session, fakeSdk((done) => done({ code: 155706, message: "PIN entry was cancelled" })), "PIN entry was cancelled"],
    ["an error without a message", session, fakeSdk((done) => done({ code: 1 })), "Wallet setup didn't complete"],
  ])("fails with %s", async (_, answer, Sdk, message) => {
    await expect(runWalletChallenge(answer, Sdk)).rejects.toThrow(message);
  });

  it("takes the wallet class from the module in the documented order", () => {
    class Named {}
    class Nested {}
    class Default {}
    expect(walletClassOf({ W3SSdk: Named, default: Default })).toBe(Named);
    expect(walletClassOf({ default: { W3SSdk: Nested } })).toBe(Nested);
    expect(walletClassOf({ default: Default })).toBe(Default);
    expect(walletClassOf({ default: {} })).toBeNull();
  });

  it.each([
    ["http://127.0.0.1:8787/__standin/wallet-sdk.js", true],
    ["http://localhost:5173/sdk.js", true],
    ["https://cdn.example.com/sdk.js", false],
    ["http://127.0.0.1.example.com/sdk.js", false],
    ["file:///tmp/sdk.js", false],
    ["not a url", false],
  ])("a launch may point the SDK at %s: %s", (url, allowed) => {
    expect(loopbackSdkUrl(url) !== null).toBe(allowed);
  });
});

describe("waiting for a new wallet's address", () => {
  const setup: WalletProvision = { enabled: true, challengeId: "c-1" };
  const ready: WalletProvision = { enabled: true, address };

  it("provisions 1.5 s apart until the address comes, counting failed calls as not yet", async () => {
    const answers = [Promise.resolve(setup), Promise.reject(new Error("502")), Promise.resolve(ready)];
    const provision = vi.fn(() => answers.shift() ?? Promise.resolve(setup));
    const waits: number[] = [];
    await expect(pollUntilReady(provision, async (ms) => void waits.push(ms))).resolves.toEqual(ready);
    expect(waits).toEqual([pollIntervalMs, pollIntervalMs]);
  });

  it("gives up after ten provisions without an address", async () => {
    const provision = vi.fn(async () => setup);
    await expect(pollUntilReady(provision, async () => undefined)).rejects.toThrow("Wallet setup didn't complete");
    expect(provision).toHaveBeenCalledTimes(10);
  });
});

describe("the early-access form", () => {
  const countries = [
    { isoCode: "JM", name: "Jamaica" },
    { isoCode: "GB", name: "United Kingdom" },
  ];
  const record = { email: "ama@example.com", region: "gb" };

  it.each([
    ["the saved location first", record, "JM", { email: "ama@example.com", country: "JM" }],
    ["the record's region without a saved location", record, "", { email: "ama@example.com", country: "GB" }],
    ["no country that matches the table", { email: "m@example.com", region: "Atlantis" }, "", { email: "m@example.com", country: "" }],
    ["nothing without a user record, not even the saved location", null, "JM", { email: "", country: "" }],
  ])("prefills %s", (_, user, saved, start) => {
    expect(earlyAccessStart(user, saved, countries)).toEqual(start);
  });

  it("checks the e-mail before the country", () => {
    expect(earlyAccessProblem("ama.example.com", "")).toBe("invalidEmail");
    expect(earlyAccessProblem("ama@example.com", "")).toBe("noCountry");
    expect(earlyAccessProblem("ama@example.com", "JM")).toBeNull();
  });
});

describe("the top-up page's address", () => {
  it.each([
    ["https://pay.example.com/onramp?x=1", "https://pay.example.com/onramp?x=1"],
    ["http://127.0.0.1:8787/onramp", "http://127.0.0.1:8787/onramp"],
    ["javascript:alert(1)", null],
    ["file:///etc/passwd", null],
    ["", null],
  ])("%j opens as %j", (url, opened) => {
    expect(webAddressOf(url)).toBe(opened);
  });
});
