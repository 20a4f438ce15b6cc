// Runs a stand-in in-process on an ephemeral port with a movable clock, and signs test users in.
import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";
import { defaultOptions, type StandinOptions } from "../options";
import { startStandin, type StandinServer } from "../server";

export interface TestClock {
  now(): number;
  advance(ms: number): void;
}

export interface TestStandin {
  base: string;
  clock: TestClock;
  logs: string[];
  server: StandinServer;
  close(): Promise<void>;
}

export interface Session {
  access_token: string;
  refresh_token: string;
}

export async function startTestStandin(overrides: Partial<StandinOptions> = {}): Promise<TestStandin> {
  let now = Date.UTC(2026, 0, 5, 9, 0, 0);
  const clock: TestClock = { now: () => now, advance: (ms) => (now += ms) };
  const logs: string[] = [];
  const options = { ...defaultOptions(), streamDelayMs: 0, sttKey: "test-stt-key", ...overrides };
  const server = await startStandin(options, { clock, log: (line) => logs.push(line) });
  return { base: server.url, clock, logs, server, close: () => server.close() };
}

export function send(
  standin: TestStandin,
  method: string,
  path: string,
  body?: unknown,
  token?: string,
): Promise<Response> {
  const headers: Record<string, string> = {};
  if (body !== undefined) headers["Content-Type"] = "application/json";
  if (token !== undefined) headers.Authorization = `Bearer ${token}`;
  return fetch(standin.base + path, {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
  });
}

// The code is read where a person would read it: the stand-in's log.
export function codeFromLog(standin: TestStandin, phone: string): string {
  const line = [...standin.logs].reverse().find((l) => l.startsWith(`[standin] sign-in code for ${phone}: `));
  if (!line) throw new Error(`no code logged for ${phone}`);
  return line.slice(line.lastIndexOf(" ") + 1);
}

export async function signIn(standin: TestStandin, phone = "+15550001111", token?: string): Promise<Session> {
  await send(standin, "POST", "/auth/phone/start", { phone }, token);
  const response = await send(
    standin,
    "POST",
    "/auth/phone/verify",
    { phone, code: codeFromLog(standin, phone) },
    token,
  );
  if (response.status !== 200) throw new Error(`sign-in failed: ${response.status} ${await response.text()}`);
  return (await response.json()) as Session;
}

// A stand-in with one signed-in user, started before each test (or once for the file) and closed after.
export function signedInStandin(
  overrides: Partial<StandinOptions> = {},
  scope: "each" | "all" = "each",
): { standin: TestStandin; session: Session } {
  const live = {} as { standin: TestStandin; session: Session };
  const [before, after] = scope === "each" ? [beforeEach, afterEach] : [beforeAll, afterAll];
  before(async () => {
    live.standin = await startTestStandin(overrides);
    live.session = await signIn(live.standin);
  });
  after(() => live.standin.close());
  return live;
}
