// Loads the wallet provider's web SDK on demand and finds its wallet class. The module's address is a
// build setting; a launch may point it at a stand-in on this machine, and only there, so that the
// environment can never make the page run code from elsewhere.
import { hostSettings } from "../../../native";
import { reportDropped } from "../../../logging";
import { parsedUrl } from "../../../parse";
import { isRecord } from "../../../decode";

export type ChallengeCallback = (error?: unknown, result?: unknown) => void;

export interface WalletSdk {
  setAppSettings(settings: { appId: string }): void;
  setAuthentication(auth: { userToken: string; encryptionKey: string }): void;
  getDeviceId(): Promise<string> | string;
  execute?(challengeId: string, onComplete: ChallengeCallback): void;
}

export type WalletSdkClass = new () => WalletSdk;

export const sdkLoadFailed = "Wallet SDK failed to load";

const loopbackHosts = new Set(["127.0.0.1", "localhost", "[::1]"]);

/** The launch's SDK address when it is an http(s) address on this machine, else null. */
export function loopbackSdkUrl(value: string | undefined): string | null {
  if (!value) return null;
  const url = parsedUrl(value);
  return url !== null && (url.protocol === "http:" || url.protocol === "https:") && loopbackHosts.has(url.hostname) ? url.href : null;
}

function sdkUrl(): string | null {
  const launch = hostSettings().walletSdkUrl;
  if (launch !== undefined) return loopbackSdkUrl(launch);
  const built: unknown = import.meta.env.VITE_QUVO_WALLET_SDK_URL;
  return typeof built === "string" && built.trim() !== "" ? built.trim() : null;
}

const isClass = (value: unknown): value is WalletSdkClass => typeof value === "function";

/** The module's `W3SSdk`, else its default export's, else the default export itself. */
export function walletClassOf(module: unknown): WalletSdkClass | null {
  if (!isRecord(module)) return null;
  const named = module.W3SSdk;
  if (isClass(named)) return named;
  const fallback = module.default;
  const nested = isRecord(fallback) ? fallback.W3SSdk : undefined;
  if (isClass(nested)) return nested;
  return isClass(fallback) ? fallback : null;
}

export async function loadWalletSdk(): Promise<WalletSdkClass> {
  const url = sdkUrl();
  if (url === null) throw new Error(sdkLoadFailed);
  const module: unknown = await import(/* @vite-ignore */ url).catch(reportDropped("walletSdk: import", null));
  const found = walletClassOf(module);
  if (found === null) throw new Error(sdkLoadFailed);
  return found;
}
