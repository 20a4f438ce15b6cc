// One person's conversations in the real app against the stand-in: after two typed sessions of three
// exchanges each, Insights' "This month", the Explore graph and the Account page's sync counts all say
// six, and Insights in Hindi names every event the app recorded in Hindi. Screenshots go to
// QUVO_E2E_SHOTS when it is set.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { signInAtStandin, storeSignIn, type Tokens } from "../drive/appSignIn";
import { reload } from "../drive/reload";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { pageText, visit } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import { call } from "../drive/standinCalls";
import { kTalkLaunch, openTalkScreen, typedTurn } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100177";

/**
 * The middles of the clusters of pixels drawn in the colour of a figure's node (#60a5fa, blue) on the
 * Explore canvas, in the page's coordinates.
 */
const kFigureNodes = `
  const canvas = document.querySelector("main > canvas");
  const { data, width, height } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
  const blue = [];
  for (let y = 0; y < height; y += 2) {
    for (let x = 0; x < width; x += 2) {
      const i = (y * width + x) * 4;
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (b > 180 && g > b * 0.55 && g < b * 0.78 && r < b * 0.5) blue.push([x, y]);
    }
  }
  const ratio = canvas.width / canvas.clientWidth;
  const bounds = canvas.getBoundingClientRect();
  const middles = [];
  while (blue.length > 0 && middles.length < 6) {
    const [x0, y0] = blue[0];
    const near = blue.filter(([x, y]) => Math.hypot(x - x0, y - y0) < 40 * ratio);
    const left = blue.filter(([x, y]) => Math.hypot(x - x0, y - y0) >= 40 * ratio);
    blue.length = 0;
    blue.push(...left);
    const sum = near.reduce((total, [x, y]) => [total[0] + x, total[1] + y], [0, 0]);
    middles.push({ x: bounds.left + sum[0] / near.length / ratio, y: bounds.top + sum[1] / near.length / ratio });
  }
  return middles;`;

const kHover = `
  const [x, y] = arguments;
  document.querySelector("main > canvas").dispatchEvent(new PointerEvent("pointermove", { bubbles: true, clientX: x, clientY: y }));
  return true;`;

describe("one person's conversations across the pages", () => {
  let suite: AppAtStandin;
  let standin: StandinServer;
  let app: AppSession;
  let tokens: Tokens;
  const shoot = shooterFor(() => app);

  beforeAll(async () => {
    suite = await launchAppAtStandin(kTalkLaunch);
    ({ standin, app } = suite);
    await app.setWindowSize(1280, 800);
    tokens = await signInAtStandin(standin, kPhone);
    await storeSignIn(app, tokens);
  }, 120_000);

  afterAll(async () => {
    await suite?.stop();
  });

  it("counts six after two typed sessions of three exchanges, on Insights, Explore and Account alike", async () => {
    for (const session of ["first", "second"]) {
      await openTalkScreen(app);
      for (const turn of [1, 2, 3]) await typedTurn(app, `The ${session} session, question ${turn}.`);
      // A new page load is a new talk session.
      await reload(app);
    }
    const sessions = standin.services.state.events.filter((event) => event.name === "chat_started");
    expect(sessions).toHaveLength(2);

    await visit(app, "/insights", "6 conversations");
    await shoot("count-insights");

    // Insights' count is gone once the Account page shows; the sync section's count comes after.
    await visit(app, "/account", "Sync Now");
    await app.waitFor(
      () => app.execute<boolean>('return [...document.querySelectorAll("section")].some((s) => s.textContent.includes("6 conversations") && s.textContent.includes("Sync Now"))'),
      "the Account page's count",
    );
    await shoot("count-account", "Sync");

    await visit(app, "/explore", "hover a node");
    const label = await app.waitFor(async () => {
      for (const { x, y } of await app.execute<{ x: number; y: number }[]>(kFigureNodes)) {
        await app.execute(kHover, x, y);
        const text = await pageText(app);
        if (/\d+ conversations/.test(text)) return /(\d+ conversations)/.exec(text)![1]!;
      }
      return null;
    }, "the conversations node under the pointer");
    expect(label).toBe("6 conversations");
    await shoot("count-explore");
  }, 300_000);

  it("names every event the app recorded in Hindi under Recent activity", async () => {
    // What the sign-in page records when a person signs in there; this suite stored its session itself.
    await call(`${standin.url}/events`, "POST", { session_id: "e2e", name: "user_signed_in", properties: {} }, tokens.access);
    await app.execute('localStorage.setItem("quvo_locale", "hi"); return true;');
    await reload(app);
    await visit(app, "/insights", "हाल की गतिविधि");
    const rows = await app.waitFor(async () => {
      const labels = await app.execute<string[]>(
        'return [...document.querySelectorAll("main li span.flex-1")].map((label) => label.textContent.trim())',
      );
      return labels.length > 0 ? labels : null;
    }, "the activity rows");
    const recorded = new Set(standin.services.state.events.map((event) => event.name));
    expect([...recorded]).toEqual(expect.arrayContaining(["page_view", "chat_started", "landing", "user_signed_in"]));
    expect(rows).toEqual(expect.arrayContaining(["पेज खोला", "चैट शुरू की", "साइन इन किया"]));
    for (const row of rows) expect(row).not.toMatch(/[A-Za-z]/);
    await shoot("insights-hi-activity");
    await app.execute('localStorage.removeItem("quvo_locale"); return true;');
  });
});
