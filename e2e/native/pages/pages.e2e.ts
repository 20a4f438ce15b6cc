// The brief, health, documents and insights pages in the real app against the stand-in, signed in,
// with a calendar file and a health fixture: each page shows what the desktop and the server hold.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { signInAtStandin, storeSignIn } from "../drive/appSignIn";
import { launchApp } from "../drive/launchApp";
import { call, clickByText, fill, meta as metaOf, pageText, visit as visitRoute } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100222";
const kSeparator = "\n\n---TRANSCRIPT---\n\n";

function icsTime(date: Date): string {
  return date.toISOString().replace(/[-:]/g, "").replace(/\.\d{3}Z$/, "Z");
}

describe("the brief, health, documents and insights pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let folder: string;
  let token: string;

  const visit = (route: string, ready: string) => visitRoute(app, route, ready);
  const shoot = shooterFor(() => app);
  const meta = (key: string) => metaOf(app, key);

  beforeAll(async () => {
    folder = makeHome("pages");
    const soon = new Date(Math.ceil(Date.now() / 60_000) * 60_000 + 60 * 60_000);
    const calendar = path.join(folder, "calendar.ics");
    writeFileSync(
      calendar,
      [
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//quvo e2e//EN",
        "X-WR-CALNAME:Work",
        "BEGIN:VEVENT",
        "UID:review",
        "SUMMARY:Design review",
        `DTSTART:${icsTime(soon)}`,
        `DTEND:${icsTime(new Date(soon.getTime() + 30 * 60_000))}`,
        "END:VEVENT",
        "BEGIN:VTODO",
        "UID:notes",
        "SUMMARY:Send the notes",
        "DUE;VALUE=DATE:20260307",
        "END:VTODO",
        "END:VCALENDAR",
        "",
      ].join("\r\n"),
    );
    const nowSeconds = Math.floor(Date.now() / 1000);
    const health = path.join(folder, "health.json");
    writeFileSync(
      health,
      JSON.stringify({
        authorized: true,
        samples: [
          { type: "stepCount", start: nowSeconds - 60, value: 8042 },
          { type: "heartRate", start: nowSeconds - 600, value: 64 },
          { type: "bodyMass", start: nowSeconds - 3600, value: 71.4 },
          { type: "bodyMassIndex", start: nowSeconds - 3600, value: 22.8 },
          { type: "sleepAnalysis", start: nowSeconds - 9 * 3600, end: nowSeconds - 2 * 3600, value: 1 },
        ],
      }),
    );

    standin = await startTestStandin();
    const base = standin.url;
    const tokens = await signInAtStandin(standin, kPhone);
    token = tokens.access;
    await call(`${base}/documents`, "POST", {
      title: "Weekly sync",
      doc_type: "meeting",
      content: `## Decisions\n\n- Ship on Friday${kSeparator}You: shall we ship on Friday\nThem: yes, Friday works`,
      metadata: { duration_s: 240 },
    }, token);
    for (const name of ["chat_started", "tool_used", "document_created", "page_view"]) {
      await call(`${base}/events`, "POST", { name }, token);
    }

    app = await launchApp({ standin, testHooks: true, env: { QUVO_CALENDAR_FILE: calendar, QUVO_HEALTH_FIXTURE: health } });
    await storeSignIn(app, tokens);
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    if (folder) await removeHome(folder);
  });

  it("assembles the brief from the calendar's event and dated to-do, and caches it under today's UTC date", async () => {
    await visit("/brief", "Summary");
    const text = await pageText(app);
    expect(text).toContain("You have 1 calendar event, 1 reminder today.");
    expect(text).toContain("Design review");
    expect(text).toContain("Send the notes");
    expect(text).toContain("Due: Mar 7");
    await shoot("brief");
    const today = new Date().toISOString().slice(0, 10);
    await app.waitFor(async () => (await meta("brief_cache_date")) === today, "the brief's cache date");
    expect(JSON.parse(await meta("brief_cache"))).toMatchObject({ date: today, summary: "You have 1 calendar event, 1 reminder today." });
    expect(standin.requestLog.list().some((r) => r.path.startsWith("/brief"))).toBe(false);
  });

  it("shows the fixture's numbers, a goal's score and the clinical records on the health page", async () => {
    await app.executeAsync(
      `const done = arguments[0];
       window.__QUVO_TEST__.memory.localStore
         .setMeta("profile_health_goals", JSON.stringify([{ id: "1", name: "Sleep 7 hours", progress: 100, from_profile: "kept" }]))
         .then(() => done(true), () => done(false));`,
    );
    await visit("/health", "Clinical Records");
    await app.waitFor(async () => (await pageText(app)).includes("8,042"), "the fixture's steps");
    expect(await clickByText(app, "button", "+ Add")).toBe(true);
    expect(await fill(app, 'input[aria-label="Goal name (e.g. Run 5km)"]', "Run 5km")).toBe(true);
    expect(await fill(app, 'input[aria-label="Target"]', "5")).toBe(true);
    expect(await fill(app, 'input[aria-label="Unit (km, hrs...)"]', "km")).toBe(true);
    expect(await clickByText(app, "button", "Save Goal")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("1 of 2 goals completed"), "the score of two goals");
    await app.waitFor(async () => (await pageText(app)).includes("Lumbar spine X-ray"), "the clinical records");
    const text = await pageText(app);
    expect(text).toContain("Health Score");
    expect(text).toContain("Non-specific low back pain");
    expect(text).toContain("22.8");
    await shoot("health");
    await shoot("health-records", "Goals");
    const goals = JSON.parse(await meta("profile_health_goals")) as Record<string, unknown>[];
    expect(goals).toEqual([
      { id: "1", name: "Sleep 7 hours", progress: 100, from_profile: "kept" },
      expect.objectContaining({ name: "Run 5km", target: 5, unit: "km", current_value: 0, progress: 0 }),
    ]);
    expect(JSON.parse(await meta("health_kit_cache"))).toMatchObject({ available: true, steps: { today: 8042 } });
  });

  it("lists the server's meeting after the sync, opens its transcript, and writes a new document", async () => {
    await visit("/documents", "Weekly sync");
    await shoot("documents");
    await app.execute(
      `[...document.querySelectorAll("a")].find((a) => a.textContent.includes("Weekly sync")).click(); return true;`,
    );
    await app.waitFor(async () => (await pageText(app)).includes("Full Transcript"), "the meeting's transcript section");
    const detail = await pageText(app);
    expect(detail).toContain("Ship on Friday");
    expect(detail).toContain("10 words");
    await shoot("document-meeting");

    await visit("/documents", "New Document");
    const before = standin.requestLog.list().length;
    expect(await clickByText(app, "button", "New Document")).toBe(true);
    expect(await fill(app, '[role="dialog"] form input', "Garden plan")).toBe(true);
    expect(await fill(app, '[role="dialog"] form textarea', "A spring planting schedule")).toBe(true);
    expect(await clickByText(app, "button", "Generate")).toBe(true);
    await app.waitFor(async () => !(await app.execute<boolean>(`return Boolean(document.querySelector('[role="dialog"] form'))`)), "the dialog to close");
    expect(await pageText(app)).toContain("Garden plan");
    const writes = standin.requestLog.list().slice(before).filter((r) => r.method === "POST" && ["/generate-document", "/documents"].includes(r.path));
    expect(writes.map((r) => `${r.path} ${r.status}`)).toEqual(["/generate-document 200", "/documents 201"]);
    expect(writes[0]!.body).toEqual({ topic: "A spring planting schedule", type: "document" });
    await shoot("documents-created");
  });

  it("shows the stand-in's insights and events, and a card read stays read after a revisit", async () => {
    await visit("/insights", "Insights (3)");
    await app.waitFor(async () => (await pageText(app)).includes("Recent activity"), "the recent activity");
    const overview = await pageText(app);
    expect(overview).toContain("Used an AI tool");
    expect(overview).toContain("Opened a page");
    await shoot("insights");
    expect(await clickByText(app, "button", "Insights (3)")).toBe(true);
    const card = "Your sleep dipped below six hours three nights this week";
    expect(await clickByText(app, "button", card)).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Insights (2)"), "the unread count to drop");
    await shoot("insights-read");
    expect(await clickByText(app, "button", "Skills")).toBe(true);
    await shoot("insights-skills");

    await visit("/brief", "Summary");
    await visit("/insights", "Insights (2)");
    await app.waitFor(
      async () => standin.requestLog.list().filter((r) => r.path === "/insights").length >= 2,
      "the insights fetched again",
    );
    // Time for the fresh answer to replace what the cache showed: both read "Insights (2)", so nothing marks it.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(await clickByText(app, "button", "Insights (2)")).toBe(true);
    const isRead = await app.execute<string | null>(
      `return document.querySelector('button[aria-label="' + arguments[0] + '"]')?.dataset.read ?? null;`,
      card,
    );
    expect(isRead).toBe("true");
  });
});
