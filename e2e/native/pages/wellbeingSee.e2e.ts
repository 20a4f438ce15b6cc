// The wellbeing journal and the See page in the real app against the stand-in: a mood entry outlives
// a reload, and a frame of WebKit's mock camera reaches the stand-in, whose answer the page shows.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { launchAppAtStandin } from "../drive/launchApp";
import { clickByText, fill, meta, pageText, reload, visit as visitRoute } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100233";

describe("the wellbeing and See pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const shoot = shooterFor(() => app);
  const visit = (route: string, ready: string) => visitRoute(app, route, ready);

  beforeAll(async () => {
    ({ standin, app } = await launchAppAtStandin({ signIn: { phone: kPhone }, env: kMockCaptureEnv }));
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("keeps a mood entry with its note and tags across a reload", async () => {
    await visit("/wellbeing", "How do you feel right now?");
    expect(await pageText(app)).toContain("No entries yet");
    expect(await clickByText(app, "button", "🙂Good")).toBe(true);
    expect(await fill(app, "textarea", "Long walk by the river")).toBe(true);
    expect(await fill(app, 'input[placeholder="e.g. work, sleep, family"]', "walk, , outdoors ")).toBe(true);
    expect(await clickByText(app, "button", "Add entry")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Saved."), "the saved note");

    await reload(app);
    await visit("/wellbeing", "Long walk by the river");
    const text = await pageText(app);
    expect(text).toContain("Your last entry, felt as a wave.");
    expect(text).toContain("outdoors");
    expect(text).toContain("Today · 4.0");
    const stored = JSON.parse(await meta(app, "wellbeing_entries")) as Record<string, unknown>[];
    expect(stored).toEqual([{ ts: expect.any(Number), mood: 4, note: "Long walk by the river", tags: ["walk", "outdoors"] }]);
    await shoot("wellbeing");
    await shoot("wellbeing-wave", "Mood over time");
  });

  it("sends a frame of the mock camera to the server and shows its answer", async () => {
    await visit("/see", "Start camera");
    // The desktop shell offers the camera alone.
    expect(await app.execute<boolean>(`return [...document.querySelectorAll("button")].some((b) => b.textContent === "Screen")`)).toBe(false);
    expect(await clickByText(app, "button", "Start camera")).toBe(true);
    await app.waitFor(() => app.execute<boolean>("return (document.querySelector('video')?.videoWidth ?? 0) > 0"), "the camera's first frame", 20_000);
    expect(await fill(app, "#see-question", "What colours are here?")).toBe(true);
    expect(await clickByText(app, "button", "Capture & ask")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("local stand-in"), "the stand-in's answer", 20_000);

    const request = standin.requestLog.list().find((r) => r.path === "/vision/analyze" && r.method === "POST");
    expect(request?.status).toBe(200);
    const text = await pageText(app);
    expect(text).toContain('the question "What colours are here?"');
    expect(text).toMatch(/received a \d+×\d+ JPEG/);
    expect(await app.execute<boolean>(`return Boolean(document.querySelector('img[alt="The frame Quvo analyzed"]'))`)).toBe(true);
    expect(await pageText(app)).toContain("Ask again");
    await shoot("see");
    expect(await clickByText(app, "button", "Stop")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Start the camera to show Quvo"), "the stopped camera");
  });
});
