// The account page's calls to the maker's server, all through the server client.
import { apiDelete, apiFetch, apiPatch, apiPost } from "../../api";
import { reportFailure } from "../../logging";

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

type Answer = Record<string, unknown>;

// An error status, or an answer that is not a JSON object, counts as no data.
async function answerOf(response: Response): Promise<Answer> {
  if (!response.ok) return {};
  try {
    const parsed: unknown = await response.json();
    return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Answer) : {};
  } catch (error) {
    reportFailure("accountApi: answerOf", error);
    return {};
  }
}

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

function listOf<T>(value: unknown, isItem: (item: Answer) => boolean, toItem: (item: Answer) => T): T[] {
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is Answer => typeof item === "object" && item !== null && isItem(item as Answer)).map(toItem);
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
export async function fetchAccountRecords(): Promise<AccountRecords> {
  const [me, prefs, devices, passkeys] = await Promise.all(
    ["/api/user/me", "/api/user/prefs", "/api/auth/devices", "/api/auth/passkey/list"].map((path) => apiFetch(path)),
  );
  const [meAnswer, prefsAnswer, devicesAnswer, passkeysAnswer] = await Promise.all(
    [me, prefs, devices, passkeys].map((response) => answerOf(response!)),
  );
  return {
    phone: text(meAnswer!.phone_number),
    email: text(meAnswer!.email),
    prefs: prefsOf(prefsAnswer!),
    devices: devicesOf(devicesAnswer!),
    passkeys: passkeysOf(passkeysAnswer!),
  };
}

export async function fetchPasskeys(): Promise<RegisteredPasskey[]> {
  return passkeysOf(await answerOf(await apiFetch("/api/auth/passkey/list")));
}

export async function savePrefs(prefs: NotificationPrefs): Promise<void> {
  await apiPatch("/api/user/prefs", prefs);
}

/** Resolves once the server has answered, whatever it answered. */
export async function removeDevice(fingerprint: string): Promise<void> {
  await apiFetch(`/api/auth/devices/${encodeURIComponent(fingerprint)}`, { method: "DELETE" });
}

export async function removePasskey(credentialId: string): Promise<void> {
  await apiDelete("/api/auth/passkey/delete", { credential_id: credentialId });
}

/** Null when the code went out, else the server's `error` text (possibly undefined). */
export async function startPhoneChange(phone: string): Promise<{ error: string | undefined } | null> {
  const response = await apiFetch("/api/auth/phone/start", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ phone }),
  });
  if (response.ok) return null;
  let error: unknown;
  try {
    error = ((await response.json()) as Answer | null)?.error;
  } catch (failure) {
    reportFailure("accountApi: startPhoneChange", failure);
    error = undefined;
  }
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
  const response = await apiFetch("/api/user/export");
  if (!response.ok) throw new Error(`${response.status}`);
  return response.json() as Promise<unknown>;
}

export async function deleteAccount(): Promise<void> {
  await apiPost("/api/user/delete");
}
