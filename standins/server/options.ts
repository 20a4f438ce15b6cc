// The stand-in's command line: a port first, then settings; the fixed sign-in code, the recognizer key and
// the network lookup's country may also come from the environment.
import { randomBytes } from "node:crypto";
import { parseArgs, type ParseArgsConfig } from "node:util";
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

const kFlags = {
  data: { type: "string" },
  "fixed-code": { type: "string" },
  "token-ttl": { type: "string" },
  "stt-key": { type: "string" },
  "link-base": { type: "string" },
  "stream-delay": { type: "string" },
  "rp-id": { type: "string" },
  "geo-country": { type: "string" },
  staff: { type: "string" },
  "meta-figures": { type: "string" },
  fault: { type: "string", multiple: true },
} satisfies ParseArgsConfig["options"];

type Flag = keyof typeof kFlags;

// Read loosely and checked here, so that every mistake is reported in the stand-in's own words with the flag
// as it was written; each flag's values are kept in the order given.
function readFlags(argv: string[]): { port: string; flags: Map<Flag, string[]> } {
  const { tokens } = parseArgs({ args: argv, options: kFlags, allowPositionals: true, strict: false, tokens: true });
  const positionals: string[] = [];
  const flags = new Map<Flag, string[]>();
  for (const token of tokens) {
    if (token.kind === "positional") positionals.push(token.value);
    if (token.kind !== "option") continue;
    if (!Object.hasOwn(kFlags, token.name)) throw new UsageError(`unknown option ${token.rawName}`);
    if (token.value === undefined) throw new UsageError(`${token.rawName} needs a value`);
    const name = token.name as Flag;
    flags.set(name, [...(flags.get(name) ?? []), token.value]);
  }
  const [port, extra] = positionals;
  if (port === undefined) throw new UsageError("the port is missing");
  if (extra !== undefined) throw new UsageError(`unexpected argument ${extra}`);
  return { port, flags };
}

export function parseOptions(argv: string[], env: NodeJS.ProcessEnv): StandinOptions {
  const { port, flags } = readFlags(argv);
  // A flag given twice keeps its last value; an empty environment variable counts as unset.
  const setting = (flag: Flag, variable?: string): string | undefined =>
    flags.get(flag)?.at(-1) ?? ((variable !== undefined && env[variable]) || undefined);

  const options = defaultOptions();
  options.port = wholeNumber(port, "PORT", 0, 65535);
  const data = setting("data");
  if (data !== undefined) options.dataFile = data;
  const code = setting("fixed-code", "QUVO_STANDIN_FIXED_CODE");
  if (code !== undefined) options.fixedCode = fixedCode(code);
  const ttl = setting("token-ttl");
  if (ttl !== undefined) options.tokenTtlSeconds = wholeNumber(ttl, "--token-ttl", 1, 31_536_000);
  if (flags.get("stt-key")?.at(-1) === "") throw new UsageError("--stt-key must not be empty");
  options.sttKey = setting("stt-key", "QUVO_STANDIN_STT_KEY") ?? options.sttKey;
  options.linkBase = setting("link-base") ?? options.linkBase;
  const delay = setting("stream-delay");
  if (delay !== undefined) options.streamDelayMs = wholeNumber(delay, "--stream-delay", 0, 10_000);
  options.rpId = setting("rp-id") ?? options.rpId;
  const country = setting("geo-country", "QUVO_STANDIN_GEO_COUNTRY");
  if (country !== undefined) options.geoCountry = geoCountry(country);
  const staff = setting("staff", "QUVO_STANDIN_STAFF");
  if (staff !== undefined) options.staff = staffContacts(staff);
  const figures = setting("meta-figures", "QUVO_STANDIN_META_FIGURES");
  if (figures !== undefined) options.metaFigures = metaFigures(figures);
  for (const value of flags.get("fault") ?? []) {
    const fault = parseFaultFlag(value);
    if (fault === null) throw new UsageError(`--fault takes PATH=KIND with a path that starts with "/" and a KIND below`);
    options.faults.push(fault);
  }
  return options;
}
