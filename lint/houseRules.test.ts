// The house rules as the real lint configuration applies them: planted code in real files fails.
import { ESLint } from "eslint";
import { describe, expect, it } from "vitest";

const eslint = new ESLint({ cwd: process.cwd() });

async function messagesFor(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath });
  return (result?.messages ?? []).map((message) => `${message.ruleId}: ${message.message}`);
}

// The first lint of a run starts the type-checking service, which takes a while on a cold machine.
describe("front-end house rules", { timeout: 120_000 }, () => {
  it.each([
    ["a direct localStorage call", "web/pages/signin/referralCode.ts", 'export const kept = localStorage.getItem("x");\n', "Keep values through web/storage"],
    ["a deep import across folders", "web/talk/shapeCache.ts", 'export { tokenKeys } from "../api/tokens";\n', "through its folder's index"],
    ["a feature imported by a gateway", "web/api/tokens.ts", 'export { TalkScreen } from "../talk";\n', "never imports a feature"],
    ["a system confirmation", "web/pages/learn/DeckPanel.tsx", 'export const sure = (): boolean => window.confirm("Delete?");\n', "useConfirm"],
    ["a system alert called bare", "web/pages/adStudio/AdsTab.tsx", 'export function warn(): void {\n  alert("No video");\n}\n', "useConfirm"],
    ["a system prompt", "web/talk/shapeCache.ts", 'export const name = globalThis.prompt("Name?");\n', "useConfirm"],
    ["a page importing the application frame", "web/pages/connect/providerSite.ts", 'export { startUp } from "../../app";\n', "application frame"],
    ["a page lazily importing the application frame", "web/pages/brief/BriefPage.tsx", 'export const frame = () => import("../../app/startUp");\n', "application frame"],
    ["a page importing another page's folder", "web/pages/explore/SkillsTab.tsx", 'export { MissionDetailPage } from "../missions";\n', "another page's folder"],
    ["a page importing a file of another page", "web/pages/profile/ProfilePage.tsx", 'export { default as Explore } from "../explore/ExplorePage";\n', "another page's folder"],
    ["the shared pieces importing a page", "web/pages/shared/copyText.ts", 'export { default as Faq } from "../faq";\n', "another page's folder"],
    ["a raw command string outside web/native", "web/pages/health/mobileSummary.ts", 'import { invoke } from "../../native";\nexport const ask = () => invoke("plugin:healthkit|query_health_data", {});\n', "typed wrapper"],
    ["a raw command built from a template", "web/talk/shapeCache.ts", "export const command = (name: string) => `plugin:sql|${name}`;\n", "typed wrapper"],
    ["a date formatted by hand", "web/pages/permits/ApplicationCard.tsx", 'export const day = (iso: string) => new Date(iso).toLocaleDateString("en");\n', "formatDate or formatNumber"],
    ["a number formatter of a page's own", "web/pages/admin/BarRow.tsx", "export const count = (n: number) => new Intl.NumberFormat().format(n);\n", "formatDate or formatNumber"],
    ["a date formatter of a feature's own", "web/talk/saveMeetingTranscript.ts", 'export const day = new Intl.DateTimeFormat("en", { month: "short" });\n', "formatDate or formatNumber"],
    ["a silently dropped failure", "web/app/startUp.tsx", "export function go(work: Promise<void>): void {\n  work.catch(() => undefined);\n}\n", "bestEffort"],
  ])("rejects %s", async (_name, filePath, code, expected) => {
    const messages = await messagesFor(filePath, code);
    expect(messages.some((message) => message.includes(expected))).toBe(true);
  });

  it.each([
    [
      "web/talk/shapeCache.ts",
      'import { readKept } from "../storage";\nimport { bestEffort } from "../logging";\nimport { tokenKeys } from "../api";\n' +
        "export function go(work: Promise<void>): string | null {\n  bestEffort(work, \"going\");\n  return readKept(tokenKeys.access);\n}\n" +
        // A method of the page's own named confirm is no system box.
        "export const isChanged = { confirm: (): boolean => true }.confirm();\n",
    ],
    [
      // A page reaches what pages share, and the shell through its typed wrappers.
      "web/pages/explore/SkillsTab.tsx",
      'import { SkillWheel } from "../shared/skills";\nimport { EmptyState } from "../shared";\nimport { healthkit } from "../../native";\nimport { formatDate, formatNumber } from "../../i18n";\n' +
        "export const pieces = [SkillWheel, EmptyState, healthkit.queryHealthData];\n" +
        'export const shown = (iso: string, n: number) => `${formatDate(iso, "shortDate")} ${formatNumber(n)}`;\n' +
        // The device's time zone is no formatting.
        "export const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;\n",
    ],
    [
      // The typed wrapper itself names its command.
      "web/native/healthkit.ts",
      'import { invoke } from "./ipc";\nexport const ask = () => invoke("plugin:healthkit|query_health_data", {});\n',
    ],
  ])("accepts the same work done the house way in %s", async (filePath, code) => {
    expect(await messagesFor(filePath, code)).toEqual([]);
  });
});
