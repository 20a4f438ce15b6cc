// Runs one wallet challenge through the provider's SDK (its PIN screen confirms it), and waits for a
// freshly set-up wallet to get its address.
import { sdkLoadFailed, type WalletSdkClass } from "./walletSdk";
import type { WalletProvision, WalletSession } from "../walletRecords";
import { walletStateOf } from "./walletState";
import { reportDropped } from "../../../logging";
import { isRecord } from "../../../decode";

export const challengeIncomplete = "Wallet setup didn't complete";
export const missingFields = "Wallet challenge is missing required fields";

function sessionOf(answer: Partial<WalletSession>): WalletSession | null {
  const { challengeId, appId, userToken, encryptionKey } = answer;
  return challengeId && appId && userToken && encryptionKey ? { challengeId, appId, userToken, encryptionKey } : null;
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message || challengeIncomplete;
  if (isRecord(error) && typeof error.message === "string") {
    return error.message || challengeIncomplete;
  }
  return typeof error === "string" && error !== "" ? error : challengeIncomplete;
}

/** Resolves once the SDK reports the challenge done; the session values live only in this call. */
export async function runWalletChallenge(answer: Partial<WalletSession>, Sdk: WalletSdkClass): Promise<void> {
  const session = sessionOf(answer);
  if (session === null) throw new Error(missingFields);
  const sdk = new Sdk();
  const execute = sdk.execute;
  if (typeof execute !== "function") throw new Error(sdkLoadFailed);
  sdk.setAppSettings({ appId: session.appId });
  sdk.setAuthentication({ userToken: session.userToken, encryptionKey: session.encryptionKey });
  await sdk.getDeviceId();
  await new Promise<void>((resolve, reject) => {
    execute.call(sdk, session.challengeId, (error?: unknown) => {
      if (error === undefined || error === null) resolve();
      else reject(new Error(messageOf(error)));
    });
  });
}

export const pollAttempts = 10;
export const pollIntervalMs = 1500;

export type Sleep = (ms: number) => Promise<void>;
export const sleep: Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Provisions again, 1.5 s apart, until the wallet has its address; a failed call counts as not yet. */
export async function pollUntilReady(provision: () => Promise<WalletProvision>, wait: Sleep = sleep): Promise<WalletProvision> {
  for (let attempt = 0; attempt < pollAttempts; attempt += 1) {
    if (attempt > 0) await wait(pollIntervalMs);
    const answer = await provision().catch(reportDropped("walletChallenge: provision", null));
    if (answer !== null && walletStateOf(answer) === "ready") return answer;
  }
  throw new Error(challengeIncomplete);
}
