// The base addresses of the main server and the second backend, and the host of Plaid's hosted Link
// page: build settings, which start-up may replace with the addresses the native shell hands the page.

export interface ApiBases {
  main: string;
  second: string;
}

const production: ApiBases = { main: "https://api.quvo.app", second: "https://civic.quvo.app" };

// Paths are appended with their leading "/", so a base never ends in one.
function baseFrom(value: unknown): string | null {
  return typeof value === "string" && value.trim() !== "" ? value.trim().replace(/\/+$/, "") : null;
}

let bases: ApiBases = {
  main: baseFrom(import.meta.env.VITE_QUVO_API_BASE) ?? production.main,
  second: baseFrom(import.meta.env.VITE_QUVO_API_BASE_2) ?? production.second,
};

/** Replaces the bases that are given and not empty; the others keep their build-time value. */
export function configureApiBases(next: { main?: string | null; second?: string | null }): void {
  bases = { main: baseFrom(next.main) ?? bases.main, second: baseFrom(next.second) ?? bases.second };
}

export function apiBases(): ApiBases {
  return bases;
}

const plaidProduction = "https://cdn.plaid.com";
let plaid = baseFrom(import.meta.env.VITE_QUVO_PLAID_HOST) ?? plaidProduction;

/** Replaces Plaid's host when one is given and not empty. */
export function configurePlaidHost(next: string | null | undefined): void {
  plaid = baseFrom(next) ?? plaid;
}

export function plaidHost(): string {
  return plaid;
}
