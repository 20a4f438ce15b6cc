// The house rules as the real lint configuration applies them: planted code in real files fails.
import { ESLint } from "eslint";
import { describe, expect, it } from "vitest";

const eslint = new ESLint({ cwd: process.cwd() });

// A turn telling the shell its reply: a call documented as awaited, and one that may run on.
const toldShell = (line: string) =>
  'import { talkEvents } from "../../native";\nimport { bestEffort, reportDropped } from "../../logging";\n' +
  `export async function told(short: string): Promise<void> {\n  ${line}\n}\n`;

async function messagesFor(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath });
  return (result?.messages ?? []).map((message) => `${message.ruleId}: ${message.message}`);
}

// The first lint of a run starts the type-checking service, which takes a while on a cold machine.
describe("front-end house rules", { timeout: 120_000 }, () => {
  it.each([
    ["a direct localStorage call", "web/pages/signin/referralCode.ts", 'export const kept = localStorage.getItem("x");\n', "Keep values through web/storage"],
    ["a deep import across folders", "web/talk/shapes/shapeCache.ts", 'export { tokenKeys } from "../../api/tokens";\n', "through its folder's index"],
    ["a feature imported by a gateway", "web/api/tokens.ts", 'export { TalkScreen } from "../talk";\n', "never imports a feature"],
    ["a system confirmation", "web/pages/learn/decksTab/DeckPanel.tsx", 'export const sure = (): boolean => window.confirm("Delete?");\n', "useConfirm"],
    ["a system alert called bare", "web/pages/adStudio/AdsTab.tsx", 'export function warn(): void {\n  alert("No video");\n}\n', "useConfirm"],
    ["a system prompt", "web/talk/shapes/shapeCache.ts", 'export const name = globalThis.prompt("Name?");\n', "useConfirm"],
    ["a failed read that turns into an empty list", "web/memory/context/contextPush.ts", "export const read = (work: Promise<string[]>) => work.catch(() => []);\n", "reportDropped"],
    ["a rejection handler given to then", "web/pages/brief/desktopAnswers.ts", "export const read = (work: Promise<string>) => work.then((text) => text, () => \"\");\n", "reportDropped"],
    ["a handler that names the error and drops it", "web/pages/wallet/cash/SendPanel.tsx", "export const read = (work: Promise<number>) => work.catch((_error: unknown) => 0);\n", "reportFailure"],
    ["an empty catch with a comment that gives no reason", "web/talk/shapes/shapeCache.ts", "export function go(run: () => void): void {\n  try {\n    run();\n  } catch {\n    // ignored\n  }\n}\n", "reportFailure"],
    ["a catch that returns a value in silence", "web/pages/health/healthApi.ts", "export function read(run: () => number): number {\n  try {\n    return run();\n  } catch (error) {\n    return 0;\n  }\n}\n", "Not a failure"],
    ["a named handler that drops the failure", "web/pages/signin/useSignIn.ts", "const toNothing = () => null;\nexport const read = (work: Promise<string>) => work.catch(toNothing);\n", "reportDropped"],
    ["a throw inside a function the catch only defines", "web/i18n/plural.ts", "export function go(run: () => void): () => void {\n  try {\n    run();\n  } catch {\n    return () => {\n      throw new Error(\"later\");\n    };\n  }\n  return run;\n}\n", "reportFailure"],
    ["a catch that voids the error and returns a value", "web/pages/health/healthApi.ts", "export function read(run: () => string[]): string[] {\n  try {\n    return run();\n  } catch (error) {\n    void error;\n    return [];\n  }\n}\n", "Not a failure"],
    ["a handler that only tests the error before dropping it", "web/memory/context/contextPush.ts", "export const read = (work: Promise<string>) => work.catch((e) => (e instanceof Error ? null : null));\n", "reportDropped"],
    ["a JSON content type written by hand", "web/pages/feedback/feedbackApi.ts", 'export const init = { method: "POST", headers: { "Content-Type": "application/json" } };\n', "through web/api"],
    ["a JSON content type in lower case with a charset", "web/push/webPush.ts", 'export const headers = { "content-type": "application/json; charset=utf-8" };\n', "through web/api"],
    ["a JSON content type set on headers", "web/talk/speech/fetchSpeech.ts", 'export function typed(headers: Headers): void {\n  headers.set("Content-Type", "application/json");\n}\n', "through web/api"],
    ["a JSON content type in a header list", "web/analytics/track.ts", 'export const headers = new Headers([["Content-Type", "application/json"]]);\n', "through web/api"],
    ["a body made by JSON.stringify", "web/memory/sync/serverRequests.ts", 'export const init: RequestInit = { method: "POST", body: JSON.stringify({ a: 1 }) };\n', "through web/api"],
    ["a body set on a request by JSON.stringify", "web/memory/sync/serverRequests.ts", "export function filled(init: RequestInit, v: unknown): RequestInit {\n  init.body = JSON.stringify(v);\n  return init;\n}\n", "through web/api"],
    ["a body made by JSON.stringify inside another call", "web/analytics/track.ts", 'export const init = (x: unknown): RequestInit => ({ method: "POST", body: String(JSON.stringify(x)) });\n', "through web/api"],
    ["a body made by JSON.stringify in a template", "web/push/webPush.ts", "export const init = (x: unknown): RequestInit => ({ body: `${JSON.stringify(x)}` });\n", "through web/api"],
    ["a body variable made by JSON.stringify", "web/talk/turn/talkEndpoint.ts", "export const body = JSON.stringify({ a: 1 });\n", "through web/api"],
    ["a page importing the application frame", "web/pages/connect/providerSite.ts", 'export { startUp } from "../../app";\n', "application frame"],
    ["a page lazily importing the application frame", "web/pages/brief/BriefPage.tsx", 'export const frame = () => import("../../app/startup/startUp");\n', "application frame"],
    ["a page importing another page's folder", "web/pages/explore/SkillsTab.tsx", 'export { MissionDetailPage } from "../missions";\n', "another page's folder"],
    ["a page importing a file of another page", "web/pages/profile/ProfilePage.tsx", 'export { default as Explore } from "../explore/ExplorePage";\n', "another page's folder"],
    ["the shared pieces importing a page", "web/pages/shared/copyText.ts", 'export { default as Faq } from "../faq";\n', "another page's folder"],
    ["a raw command string outside web/native", "web/pages/health/mobileSummary.ts", 'import { invoke } from "../../native";\nexport const ask = () => invoke("plugin:healthkit|query_health_data", {});\n', "typed wrapper"],
    ["a raw command built from a template", "web/talk/shapes/shapeCache.ts", "export const command = (name: string) => `plugin:sql|${name}`;\n", "typed wrapper"],
    ["a date formatted by hand", "web/pages/permits/ApplicationCard.tsx", 'export const day = (iso: string) => new Date(iso).toLocaleDateString("en");\n', "formatDate or formatNumber"],
    ["a number formatter of a page's own", "web/pages/admin/BarRow.tsx", "export const count = (n: number) => new Intl.NumberFormat().format(n);\n", "formatDate or formatNumber"],
    ["a date formatter of a feature's own", "web/talk/meeting/saveMeetingTranscript.ts", 'export const day = new Intl.DateTimeFormat("en", { month: "short" });\n', "formatDate or formatNumber"],
    ["region names of a page's own", "web/pages/signin/phone/dialCountries.ts", 'export const names = new Intl.DisplayNames(["en"], { type: "region" });\n', "regionNamesIn"],
    ["region names of a shared module's own", "web/civic/countries.ts", 'export const name = (code: string) => new Intl.DisplayNames(["de"], { type: "region" }).of(code);\n', "regionNamesIn"],
    ["a silently dropped failure", "web/app/startup/startUp.tsx", "export function go(work: Promise<void>): void {\n  work.catch(() => undefined);\n}\n", "bestEffort"],
    ...[
      ["with its failure caught", 'talkEvents.emitResponse(short).catch(reportDropped("told"));'],
      ["marked void", "void talkEvents.emitResponse(short);"],
      ["handed to bestEffort", 'bestEffort(talkEvents.emitResponse(short), "told");'],
    ].map(([how, line]) => [`a call whose order matters left unawaited, ${how}`, "web/talk/turn/afterTurn.ts", toldShell(line!), "Await talkEvents.emitResponse"]),
  ])("rejects %s", async (_name, filePath, code, expected) => {
    const messages = await messagesFor(filePath, code);
    expect(messages.some((message) => message.includes(expected))).toBe(true);
  });

  it.each([
    [
      "web/talk/shapes/shapeCache.ts",
      'import { readKept } from "../../storage";\nimport { bestEffort } from "../../logging";\nimport { tokenKeys } from "../../api";\n' +
        "export function go(work: Promise<void>): string | null {\n  bestEffort(work, \"going\");\n  return readKept(tokenKeys.access);\n}\n" +
        // A method of the page's own named confirm is no system box.
        "export const isChanged = { confirm: (): boolean => true }.confirm();\n",
    ],
    [
      // A page reaches what pages share, and the shell through its typed wrappers.
      "web/pages/explore/SkillsTab.tsx",
      'import { SkillWheel } from "../shared/skills";\nimport { EmptyState } from "../shared";\nimport { healthkit } from "../../native";\nimport { formatDate, formatNumber, regionNamesIn } from "../../i18n";\n' +
        "export const pieces = [SkillWheel, EmptyState, healthkit.queryHealthData];\n" +
        'export const shown = (iso: string, n: number) => `${formatDate(iso, "shortDate")} ${formatNumber(n)}`;\n' +
        'export const region = regionNamesIn("de")("DE");\n' +
        // The device's time zone is no formatting.
        "export const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;\n",
    ],
    ["web/talk/turn/afterTurn.ts", toldShell('await talkEvents.emitResponse(short).catch(reportDropped("told"));\n  bestEffort(talkEvents.emitVoiceState("idle"), "told");')],
    [
      // The typed wrapper itself names its command.
      "web/native/healthkit.ts",
      'import { invoke } from "./ipc";\nexport const ask = () => invoke("plugin:healthkit|query_health_data", {});\n',
    ],
  ])("accepts the same work done the house way in %s", async (filePath, code) => {
    expect(await messagesFor(filePath, code)).toEqual([]);
  });

  it("accepts a caught failure that is reported, passed on, shown or said to be no failure", async () => {
    const messages = await messagesFor(
      "web/pages/brief/desktopAnswers.ts",
      'import { reportDropped, reportFailure } from "../../logging";\n' +
        "export const list = (work: Promise<string[]>) => work.catch(reportDropped(\"reading the list\", []));\n" +
        "export const text = (work: Promise<string>) => work.then((value) => value, reportDropped(\"reading the text\", \"\"));\n" +
        "export const shown = (work: Promise<string>, show: (why: string) => void) => work.catch((error: unknown) => show(String(error)));\n" +
        "function toMessage(error: unknown): string {\n  return String(error);\n}\nexport const named = (work: Promise<string>) => work.catch(toMessage);\n" +
        "export const passed = (work: Promise<string>, fail: (error: unknown) => void) => work.catch(fail);\n" +
        'export const rethrown = (work: Promise<string>) => work.catch(() => {\n  throw new Error("reading failed");\n});\n' +
        "export function reported(run: () => number): number {\n  try {\n    return run();\n  } catch (error) {\n    reportFailure(\"running\", error);\n    return 0;\n  }\n}\n" +
        "export function passedOn(run: () => number): number {\n  try {\n    return run();\n  } catch {\n    throw new Error(\"running failed\");\n  }\n}\n" +
        "export function parsed(text: string): unknown {\n  try {\n    return JSON.parse(text) as unknown;\n  } catch {\n    // Not a failure: text that is no JSON holds no value.\n    return undefined;\n  }\n}\n" +
        "export const tested = (work: Promise<string>, show: (why: string) => void) => work.catch((e) => (e instanceof Error ? show(e.message) : null));\n" +
        'export function sorted(run: () => number): number | null {\n  try {\n    return run();\n  } catch (error) {\n    if ((error as Error).name === "AbortError") return null;\n    throw error;\n  }\n}\n' +
        'export const told = (work: Promise<void>) => work.then(() => "done", (error: unknown) => (error instanceof Error && error.name === "TypeError" ? "offline" : "refused"));\n' +
        "export function aborted(run: () => void): void {\n  try {\n    run();\n  } catch (error) {\n    // Not a failure: the caller left, and nobody waits for the answer.\n    void error;\n  }\n}\n",
    );
    expect(messages).toEqual([]);
  });

  it.each([
    [
      "a JSON request built by the server gateway",
      "web/pages/feedback/feedbackApi.ts",
      'import { apiAnswer, jsonRequest } from "../../api";\n' +
        'export const send = () => apiAnswer("/api/civic/feedback", jsonRequest("POST", { a: 1 }));\n',
    ],
    [
      "a JSON file handed over as a download, and JSON kept in storage",
      "web/pages/account/dataExport/saveDownload.ts",
      'export const file = new Blob([JSON.stringify({ a: 1 })], { type: "application/json" });\n' +
        'export const kept = { key: "profile", value: JSON.stringify({ a: 1 }) };\n' +
        "export function keep(record: { value: string }, x: unknown): void {\n  record.value = String(JSON.stringify(x));\n}\n",
    ],
    [
      "the gateway writing the JSON type and body itself",
      "web/api/jsonRequests.ts",
      'export const init = { headers: { "Content-Type": "application/json" }, body: JSON.stringify({ a: 1 }) };\n',
    ],
  ])("accepts %s", async (_name, filePath, code) => {
    expect(await messagesFor(filePath, code)).toEqual([]);
  });
});
