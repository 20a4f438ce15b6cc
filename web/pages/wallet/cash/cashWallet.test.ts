// The cash wallet's rules: its state and chain, the provider's SDK and the wait for a new wallet's address.
import { describe, expect, it, vi } from "vitest";
import { pollIntervalMs, pollUntilReady, runWalletChallenge } from "./walletChallenge";
import type { WalletProvision } from "../walletRecords";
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
