// What the cash tab shows, from the provisioning answer, and the chain the wallet lives on.
import type { WalletProvision } from "../walletRecords";

// "failed": the provisioning call failed or did not answer in time, which says nothing of the waiting list.
export type WalletState = "loading" | "failed" | "waitlist" | "setup" | "ready";

/** A wallet not enabled is the waiting list, as is an enabled wallet with neither address nor challenge. */
export function walletStateOf(provision: WalletProvision): Exclude<WalletState, "loading" | "failed"> {
  if (!provision.enabled) return "waitlist";
  if (provision.address) return "ready";
  if (provision.challengeId) return "setup";
  return "waitlist";
}

export interface Chain {
  /** Shown to the user. */
  label: string;
  /** Sent to the top-up provider. */
  network: string;
}

const chains: readonly (readonly [prefixes: readonly string[], chain: Chain])[] = [
  [["BASE"], { label: "Base", network: "base" }],
  [["ETH"], { label: "Ethereum", network: "ethereum" }],
  [["MATIC", "POLY"], { label: "Polygon", network: "polygon" }],
  [["SOL"], { label: "Solana", network: "solana" }],
];

export function chainOf(blockchain: string | undefined): Chain {
  const raw = blockchain ?? "";
  const upper = raw.toUpperCase();
  const known = chains.find(([prefixes]) => prefixes.some((prefix) => upper.startsWith(prefix)));
  return known?.[1] ?? { label: raw || "Base", network: "base" };
}
