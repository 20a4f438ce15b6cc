// The identity service's public verification pages: a build setting, "/verify/" and the credential id.
import { parsedUrl } from "../../../parse";

const kDefaultBase = "https://pelno.id";

function configuredBase(value: unknown): string {
  return typeof value === "string" && value.trim() !== "" ? value.trim().replace(/\/+$/, "") : kDefaultBase;
}

const base = configuredBase(import.meta.env.VITE_QUVO_VERIFY_BASE);

export function verifyUrl(vcId: string): string {
  return `${base}/verify/${encodeURIComponent(vcId)}`;
}

/** The service's domain name, which a server names when its credential issuing is not set up. */
export function identityDomain(): string {
  return parsedUrl(base)?.hostname.toLowerCase() ?? "";
}
