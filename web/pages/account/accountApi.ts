// The account page's calls to the maker's server, all through the server client.
import { apiDelete, apiPatch, apiPost, apiAnswer, apiGet, jsonRequest, type ApiAnswer } from "../../api";
import { isRecord, type JsonRecord } from "../../decode";
import { loadLimitSignal } from "../shared";

export interface NotificationPrefs {
  sms_enabled: boolean;
  email_enabled: boolean;
}

export interface RegisteredDevice {
  fingerprint: string;
  name: string;
  last_seen: string;
}

export interface RegisteredPasskey {
  credential_id: string;
  name: string;
  created_at: string;
}

export interface AccountRecords {
  phone: string | null;
  email: string | null;
  prefs: NotificationPrefs;
  devices: RegisteredDevice[];
  passkeys: RegisteredPasskey[];
}

export const defaultPrefs: NotificationPrefs = { sms_enabled: false, email_enabled: true };

type Answer = JsonRecord;

// An error status, or an answer that is not a JSON object, counts as no data.
function recordOf({ ok, answer }: ApiAnswer): Answer {
  return ok && isRecord(answer) ? answer : {};
}

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

function listOf<T>(value: unknown, isItem: (item: Answer) => boolean, toItem: (item: Answer) => T): T[] {
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is Answer => isRecord(item) && isItem(item)).map(toItem);
}

function devicesOf(answer: Answer): RegisteredDevice[] {
  return listOf(
    answer.devices,
    (item) => typeof item.fingerprint === "string",
    (item) => ({ fingerprint: item.fingerprint as string, name: text(item.name) ?? "", last_seen: text(item.last_seen) ?? "" }),
  );
}

function passkeysOf(answer: Answer): RegisteredPasskey[] {
  return listOf(
    answer.passkeys,
    (item) => typeof item.credential_id === "string",
    (item) => ({ credential_id: item.credential_id as string, name: text(item.name) ?? "", created_at: text(item.created_at) ?? "" }),
  );
}

function prefsOf(answer: Answer): NotificationPrefs {
  return {
    sms_enabled: typeof answer.sms_enabled === "boolean" ? answer.sms_enabled : defaultPrefs.sms_enabled,
    email_enabled: typeof answer.email_enabled === "boolean" ? answer.email_enabled : defaultPrefs.email_enabled,
  };
}

/** The four records together; rejects when any call cannot reach the server at all. */
/** A 4xx counts as no data; a call the server did not answer (no answer within the page's time limit,
 * or a 5xx) rejects the four together. */
export async function fetchAccountRecords(): Promise<AccountRecords> {
  const signal = loadLimitSignal();
  const answers = await Promise.all(["/api/user/me", "/api/user/prefs", "/api/auth/devices", "/api/auth/passkey/list"].map((path) => apiAnswer(path, { signal })));
  const unanswered = answers.find((answer) => answer.status >= 500);
  if (unanswered !== undefined) throw new Error(`HTTP ${unanswered.status}`);
  const [meAnswer, prefsAnswer, devicesAnswer, passkeysAnswer] = answers.map(recordOf);
  return {
    phone: text(meAnswer!.phone_number),
    email: text(meAnswer!.email),
    prefs: prefsOf(prefsAnswer!),
    devices: devicesOf(devicesAnswer!),
    passkeys: passkeysOf(passkeysAnswer!),
  };
}

export async function fetchPasskeys(): Promise<RegisteredPasskey[]> {
  return passkeysOf(recordOf(await apiAnswer("/api/auth/passkey/list")));
}

export async function savePrefs(prefs: NotificationPrefs): Promise<void> {
  await apiPatch("/api/user/prefs", prefs);
}

/** Resolves once the server has removed the device; a refusal rejects with its `ApiError`. */
export async function removeDevice(fingerprint: string): Promise<void> {
  await apiDelete(`/api/auth/devices/${encodeURIComponent(fingerprint)}`);
}

export async function removePasskey(credentialId: string): Promise<void> {
  await apiDelete("/api/auth/passkey/delete", { credential_id: credentialId });
}

/** Null when the code went out, else the server's `error` text (possibly undefined). */
export async function startPhoneChange(phone: string): Promise<{ error: string | undefined } | null> {
  const { ok, answer } = await apiAnswer("/api/auth/phone/start", jsonRequest("POST", { phone }));
  if (ok) return null;
  const error = isRecord(answer) ? answer.error : undefined;
  return { error: typeof error === "string" ? error : undefined };
}

export async function linkPhone(phone: string, code: string): Promise<string | null> {
  const answer = await apiPost<Answer>("/api/auth/phone/link", { phone, code });
  return text(answer.phone_number);
}

export async function updateEmail(email: string): Promise<string | null> {
  const answer = await apiPost<Answer>("/api/auth/update-email", { email });
  return text(answer.email);
}

/** The export document; rejects on any failure, so the page stays as it was. */
export async function fetchExport(): Promise<unknown> {
  return apiGet<unknown>("/api/user/export");
}

export async function deleteAccount(): Promise<void> {
  await apiPost("/api/user/delete");
}
