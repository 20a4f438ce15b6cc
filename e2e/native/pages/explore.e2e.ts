// The Explore page in the real app against the stand-in: memory put into the app's own store shows up
// as nodes on the canvas (found by their colour and hovered there), and the missions tab lists the
// stand-in's programmes.
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { withSignedInApp } from "../drive/launchApp";
import { clickByText, pageText, visit as visitRoute } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100150";

// Runs `body` on the page's memory test hook and waits for it.
function inMemory(app: AppSession, body: string): Promise<true | { error: string }> {
  return app.executeAsync<true | { error: string }>(
    `const done = arguments[0];
     const memory = window.__QUVO_TEST__.memory;
     (${body})(memory).then(() => done(true), (error) => done({ error: String(error) }));`,
  );
}

/**
 * Points at the middle of the pixels drawn in the colour of a person's node (#fb923c, orange) and
 * answers whether there were any.
 */
function hoverOrangeNode(app: AppSession): Promise<boolean> {
  return app.execute<boolean>(
    `const canvas = document.querySelector("main > canvas");
     const { data, width, height } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
     let sumX = 0, sumY = 0, count = 0;
     for (let y = 0; y < height; y += 1) {
       for (let x = 0; x < width; x += 1) {
         const i = (y * width + x) * 4;
         const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
         if (r > 140 && g > r * 0.45 && g < r * 0.7 && b < r * 0.35) { sumX += x; sumY += y; count += 1; }
       }
     }
     if (count === 0) return false;
     const ratio = canvas.width / canvas.clientWidth;
     const bounds = canvas.getBoundingClientRect();
     canvas.dispatchEvent(new PointerEvent("pointermove", {
       bubbles: true, clientX: bounds.left + sumX / count / ratio, clientY: bounds.top + sumY / count / ratio,
     }));
     return true;`,
  );
}

describe("the Explore page in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const shoot = shooterFor(() => app);
  const visit = (route: string, ready: string) => visitRoute(app, route, ready);

  withSignedInApp(kPhone, (started) => ({ standin, app } = started));

  it("maps nothing for a new person, and the memory stored since on the next visit", async () => {
    await visit("/explore", "Nothing mapped yet.");
    await shoot("explore-empty");
    await visit("/wellbeing", "How do you feel right now?");

    const stored = await inMemory(
      app,
      `async (memory) => {
         const store = memory.localStore;
         await store.setMeta("profile", JSON.stringify({ name: "Ana", home_city: "Lisbon", favourite_drink: "Green tea" }));
         await store.upsertEntity({ id: "marta", type: "person", name: "Marta", confidence: 0.9 });
         await store.upsertEntity({ id: "porto", type: "city", name: "Porto", confidence: 0.7 });
         await store.upsertEntity({ id: "surf", type: "hobby", name: "Surfing", confidence: 0.6 });
         await store.upsertEntity({ id: "acme", type: "company", name: "Acme Studio", confidence: 0.5 });
         await store.addRelationship("marta", "porto", "lives_in", 4);
         await store.addRelationship("marta", "surf", "likes", 2);
         await store.addRelationship("marta", "acme", "works_at", 3);
         await store.saveTurn("e2e-explore", "Marta is teaching me to surf", "That sounds like fun");
         await store.setMeta("persona_addendum", "Ana enjoys the sea and short answers. More later.");
       }`,
    );
    expect(stored).toBe(true);
    await visit("/explore", "hover a node");
    expect(await pageText(app)).toContain("Your world, as Quvo sees it");
    await shoot("explore-graph");

    await app.waitFor(async () => (await hoverOrangeNode(app)) && (await pageText(app)).includes("Marta"), "Marta's node under the pointer");
    const text = await pageText(app);
    expect(text).toContain("person");
    expect(text).not.toContain("hover a node");
    await shoot("explore-hover");
  });

  it("lists the stand-in's missions in their tab, linked by id, and keeps them for the visit", async () => {
    expect(await clickByText(app, "button", "Missions")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Coastal Clean-up Volunteers"), "the stand-in's missions");
    const href = await app.execute<string | null>(
      `return [...document.querySelectorAll("a")].find((a) => a.textContent.includes("Coastal Clean-up Volunteers"))?.getAttribute("href") ?? null`,
    );
    expect(href).toBe("/missions/101");
    expect(await app.execute<string>('return document.querySelector("main > canvas").className')).toContain("opacity-[0.12]");
    await shoot("explore-missions");

    expect(await clickByText(app, "button", "Skills")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Skill Tree"), "the skill tree");
    await shoot("explore-skills");
    expect(await clickByText(app, "button", "Missions")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Coastal Clean-up Volunteers"), "the missions again");
    const listCalls = standin.requestLog.list().filter((request) => request.method === "GET" && request.path.startsWith("/missions/pelno/"));
    expect(listCalls.map((request) => request.path).sort()).toEqual(["/missions/pelno/list", "/missions/pelno/matches", "/missions/pelno/mine"]);
  });
});
