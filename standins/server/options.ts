// The stand-in's command line: a port first, then settings; the fixed sign-in code, the recognizer key and
// the network lookup's country may also come from the environment.
import { randomBytes } from "node:crypto";
import { normalizeEmail } from "./auth/magicLinks";
import { normalizePhone } from "./auth/phoneCodes";
import { readMetaFigures } from "./adStudio/metaSummary";
import type { JsonObject } from "./http/fields";
import { kFaultUsage, parseFaultFlag, type FaultSetting } from "./faults/faultSwitches";

export interface StandinOptions {
  port: number;
  dataFile: string | null;
  // Every phone sign-in accepts this code instead of a random one (automated tests).
  fixedCode: string | null;
  tokenTtlSeconds: number;
  sttKey: string;
  linkBase: string;
  streamDelayMs: number;
  rpId: string;
  /** The country the network lookup answers for every visitor, as it is written. */
  geoCountry: string;
  /** Phones and e-mails of the maker's staff, who may read "/admin/…" and use the staff-only ledger calls. */
  staff: string[];
  /** The paid summary's figures by date preset; without them Meta answers "not configured". */
  metaFigures: Record<string, JsonObject> | null;
  /** Switched on from the start; tests also set them while the stand-in runs. */
  faults: FaultSetting[];
}

export const kUsage = `usage: scripts/standin PORT [options]
  --data FILE           keep the state in FILE (JSON) instead of memory only
  --fixed-code CODE     accept CODE for every phone sign-in (also QUVO_STANDIN_FIXED_CODE)
  --token-ttl SECONDS   lifetime of access tokens (default 3600)
  --stt-key KEY         the recognizer key that /stt-key hands out and /v1/speech:recognize accepts
                        (default: a random key per start; also QUVO_STANDIN_STT_KEY)
  --link-base URL       where magic links point (default quvo://auth/callback)
  --stream-delay MS     pause between streamed talk events (default 40)
  --rp-id ID            the passkey relying-party id (default localhost)
  --geo-country CODE    the country /geo/ip answers, 2 or 3 letters as given (default US;
                        also QUVO_STANDIN_GEO_COUNTRY)
  --staff CONTACTS      comma-separated phones or e-mails of staff, who may read /admin/...
                        (also QUVO_STANDIN_STAFF)
  --meta-figures FILE   answer the ad studio's paid (Meta) summary with the figures in FILE (JSON)
                        instead of "not configured" (also QUVO_STANDIN_META_FIGURES)
  --fault PATH=KIND     answer every request to PATH with a fault (repeatable; KIND below)
${kFaultUsage}`;

export class UsageError extends Error {}

export function defaultOptions(): StandinOptions {
  return {
    port: 0,
    dataFile: null,
    fixedCode: null,
    tokenTtlSeconds: 3600,
    sttKey: randomBytes(18).toString("base64url"),
    linkBase: "quvo://auth/callback",
    streamDelayMs: 40,
    rpId: "localhost",
    geoCountry: "US",
    staff: [],
    metaFigures: null,
    faults: [],
  };
}

function wholeNumber(text: string, name: string, min: number, max: number): number {
  const value = Number(text);
  if (!/^\d+$/.test(text) || value < min || value > max) {
    throw new UsageError(`${name} must be a whole number from ${min} to ${max}`);
  }
  return value;
}

// Phones as the sign-in keeps them, e-mails in lower case; an entry that is neither is a mistake.
function staffContacts(text: string): string[] {
  return text
    .split(",")
    .map((entry) => entry.trim())
    .filter((entry) => entry !== "")
    .map((entry) => {
      const contact = entry.includes("@") ? normalizeEmail(entry) : normalizePhone(entry);
      if (contact === null) throw new UsageError(`--staff: "${entry}" is neither a phone number nor an e-mail address`);
      return contact;
    });
}

function metaFigures(path: string): Record<string, JsonObject> {
  const figures = readMetaFigures(path);
  if (typeof figures === "string") throw new UsageError(`--meta-figures: ${figures}`);
  return figures;
}

function fixedCode(text: string): string {
  if (!/^\d{4,6}$/.test(text)) throw new UsageError("the fixed code must be 4 to 6 digits");
  return text;
}

// Any case and any code, so a test can hand the page a code it must refuse.
function geoCountry(text: string): string {
  if (!/^[A-Za-z]{2,3}$/.test(text)) throw new UsageError("the geo country must be 2 or 3 letters");
  return text;
}

export function parseOptions(argv: string[], env: NodeJS.ProcessEnv): StandinOptions {
  const [portText, ...rest] = argv;
  if (portText === undefined) throw new UsageError("the port is missing");
  const options = defaultOptions();
  options.port = wholeNumber(portText, "PORT", 0, 65535);
  if (env.QUVO_STANDIN_FIXED_CODE) options.fixedCode = fixedCode(env.QUVO_STANDIN_FIXED_CODE);
  if (env.QUVO_STANDIN_STT_KEY) options.sttKey = env.QUVO_STANDIN_STT_KEY;
  if (env.QUVO_STANDIN_GEO_COUNTRY) options.geoCountry = geoCountry(env.QUVO_STANDIN_GEO_COUNTRY);
  if (env.QUVO_STANDIN_STAFF) options.staff = staffContacts(env.QUVO_STANDIN_STAFF);
  if (env.QUVO_STANDIN_META_FIGURES) options.metaFigures = metaFigures(env.QUVO_STANDIN_META_FIGURES);

  for (let index = 0; index < rest.length; index += 2) {
    const flag = rest[index] ?? "";
    const value = rest[index + 1];
    if (value === undefined) throw new UsageError(`${flag} needs a value`);
    switch (flag) {
      case "--data":
        options.dataFile = value;
        break;
      case "--fixed-code":
        options.fixedCode = fixedCode(value);
        break;
      case "--token-ttl":
        options.tokenTtlSeconds = wholeNumber(value, flag, 1, 31_536_000);
        break;
      case "--stt-key":
        if (value === "") throw new UsageError("--stt-key must not be empty");
        options.sttKey = value;
        break;
      case "--link-base":
        options.linkBase = value;
        break;
      case "--stream-delay":
        options.streamDelayMs = wholeNumber(value, flag, 0, 10_000);
        break;
      case "--rp-id":
        options.rpId = value;
        break;
      case "--geo-country":
        options.geoCountry = geoCountry(value);
        break;
      case "--staff":
        options.staff = staffContacts(value);
        break;
      case "--meta-figures":
        options.metaFigures = metaFigures(value);
        break;
      case "--fault": {
        const fault = parseFaultFlag(value);
        if (fault === null) throw new UsageError(`--fault takes PATH=KIND with a path that starts with "/" and a KIND below`);
        options.faults.push(fault);
        break;
      }
      default:
        throw new UsageError(`unknown option ${flag}`);
    }
  }
  return options;
}
