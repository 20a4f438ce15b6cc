// The country dashboard in the real app against the stand-in, signed in: Jamaica's indicators with
// their sparklines, its missions and civic feedback, a community and a government join that reach the
// stand-in, and the not-found page for a code outside the standard.
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { withSignedInApp } from "../drive/launchApp";
import { clickByText, pageText, visit as visitRoute } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100612";

describe("the country dashboard in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const shoot = shooterFor(() => app);
  const visit = (route: string, ready: string) => visitRoute(app, route, ready);
  const waitForText = (text: string, what: string) => app.waitFor(async () => (await pageText(app)).includes(text), what, 20_000);

  // The join button of the card that holds `title`.
  const joinOn = (title: string) =>
    app.execute<boolean>(
      `const title = arguments[0];
       const card = [...document.querySelectorAll("article")].find((a) => a.textContent.includes(title));
       const button = card && [...card.querySelectorAll("button")].find((b) => b.textContent === "Join");
       button?.click();
       return Boolean(button);`,
      title,
    );

  withSignedInApp(kPhone, (started) => ({ standin, app } = started));

  it("shows Jamaica's indicators, sparklines, missions and feedback", async () => {
    await visit("/c/jm", "$19.4B");
    await waitForText("Ministry of Works", "the feedback by agency");
    await waitForText("Clean up Hellshire Beach", "the community missions");
    const text = await pageText(app);
    for (const part of ["Economy", "Total yearly economic output.", "6.5%", "National Tree Planting Initiative", "Total submissions", "By Category"]) {
      expect(text).toContain(part);
    }
    expect(await app.execute<number>(`return document.querySelectorAll('[data-testid="sparkline"]').length`)).toBe(6);
    expect(await app.execute<string>("return document.title")).toBe("Jamaica — Country Dashboard — Quvo");
    await shoot("country-jm");
    await shoot("country-jm-missions", "Missions");
    await shoot("country-jm-feedback", "Civic Feedback");
  }, 60_000);

  it("joins a community mission and a government programme at the stand-in", async () => {
    await visit("/c/JM", "Clean up Hellshire Beach");
    expect(await clickByText(app, "article button span", "Clean up Hellshire Beach")).toBe(true);
    await waitForText("How to do it", "the opened community card");
    expect(await pageText(app)).toContain("Meet at the fishing beach car park at 7 am");
    expect(await joinOn("Clean up Hellshire Beach")).toBe(true);
    await app.waitFor(
      () => Promise.resolve(standin.services.state.communitySignups.some((signup) => signup.missionId === "cm-204")),
      "the community signup at the stand-in",
    );
    await waitForText("213 people in", "the updated sign-up count");
    expect(await joinOn("National Tree Planting Initiative")).toBe(true);
    await app.waitFor(
      () => Promise.resolve(standin.services.state.missionEnrollments.some((enrolment) => enrolment.missionId === "gov-jm-1")),
      "the programme enrolment at the stand-in",
    );
    await app.waitFor(
      () => app.execute<boolean>(`return [...document.querySelectorAll("article button")].filter((b) => b.textContent === "Joined ✓").length === 2`),
      "both cards joined",
    );
    await shoot("country-jm-joined", "Missions");
    await app.execute(`[...document.querySelectorAll("article")].find((a) => a.textContent.includes("How to do it"))?.scrollIntoView()`);
    await shoot("country-jm-opened");
  }, 60_000);

  it("answers Country not found for a code outside the standard", async () => {
    await visit("/c/xx", "Country not found");
    expect(await pageText(app)).toContain("We do not have a dashboard for that region.");
    await shoot("country-not-found");
  }, 60_000);
});
