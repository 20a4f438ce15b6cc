// The civic pages in the real app against the stand-in, signed in: a permit applied for and a permit
// number checked; a country dashboard's link files a report as Jamaica, still in the history after a
// reload.
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { withSignedInApp } from "../drive/launchApp";
import { clickByText, fill, pageText, reload } from "../drive/pageActions";
import { shoot as shootPage } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100333";

describe("the civic pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  async function waitForText(text: string, what: string): Promise<void> {
    try {
      await app.waitFor(async () => (await pageText(app)).includes(text), what, 20_000);
    } catch (error) {
      await shoot(`failed-${text.replace(/\W+/g, "-")}`);
      throw new Error(`${String(error)}; the page shows: ${(await pageText(app)).slice(0, 400)}`);
    }
  }

  const shoot = (name: string) => shootPage(app, name);

  const countryChosen = () => app.execute<string>(`return document.querySelector("form select")?.value ?? ""`);

  withSignedInApp(kPhone, (suite) => ({ standin, app } = suite));

  async function visit(route: string, ready: string): Promise<void> {
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
    expect(answer.ok).toBe(true);
    await waitForText(ready, route);
  }

  // React hears a select's choice through its change event.
  const choose = (selector: string, value: string) =>
    app.execute<boolean>(
      `const [selector, value] = arguments;
       const field = document.querySelector(selector);
       if (!field) return false;
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(field, value);
       field.dispatchEvent(new Event("change", { bubbles: true }));
       return true;`,
      selector,
      value,
    );

  it("applies for a business license and checks a permit in force and a revoked one", async () => {
    await visit("/permits", "No permit applications yet");
    expect(await clickByText(app, "button", "Apply for a Permit")).toBe(true);
    await waitForText("Select permit type", "the permit types");
    expect(await app.execute<boolean>(`const b = [...document.querySelectorAll('[role="dialog"] button')].find((e) => e.textContent.startsWith("Business License")); b?.click(); return Boolean(b);`)).toBe(true);
    await waitForText("Typical processing time: 14 days", "the business license form");
    expect(await fill(app, "#permit-business_name", "Blue Mountain Café")).toBe(true);
    expect(await choose("#permit-business_type", "LLC")).toBe(true);
    expect(await fill(app, "#permit-address", "12 Duke Street, Kingston")).toBe(true);
    expect(await fill(app, "#permit-start_date", "2026-04-01")).toBe(true);
    await shoot("permits-apply");
    expect(await clickByText(app, "button", "Submit Application")).toBe(true);
    await waitForText("Application #permit-a", "the new application");
    expect(await pageText(app)).toContain("AI: 100%");
    expect(standin.services.state.permitApplications).toMatchObject([
      { permitTypeId: "business", formData: { business_name: "Blue Mountain Café", business_type: "LLC", start_date: "2026-04-01" } },
    ]);
    await shoot("permits-list");

    expect(await clickByText(app, "button", "Verify")).toBe(true);
    await waitForText("Verify Permit", "the check dialog");
    for (const [number, verdict] of [
      ["BL-2026-00417", "Valid Permit"],
      ["CP-2025-00102", "Permit Revoked"],
    ] as const) {
      expect(await fill(app, 'input[placeholder="Enter permit number"]', number)).toBe(true);
      expect(await app.execute<boolean>(`const b = document.querySelector('[role="dialog"] button[type="submit"]'); b?.click(); return Boolean(b);`)).toBe(true);
      await waitForText(verdict, `the check of ${number}`);
    }
    await waitForText("Expires:", "the revoked permit's dates");
    await shoot("permits-verify");
    expect(await clickByText(app, "button", "Close")).toBe(true);
  }, 120_000);

  it("sends a report as JAM from the dashboard's link and keeps it after a reload", async () => {
    await visit("/feedback?category=public_safety&country=JAM", "What type of issue?");
    await app.waitFor(async () => (await countryChosen()) === "JM", "Jamaica chosen from the link", 20_000);
    expect(await app.execute<string>(`return document.querySelector('button[aria-pressed="true"]')?.textContent ?? ""`)).toContain(
      "Public Safety",
    );
    expect(await fill(app, 'input[placeholder="Give it a short, clear title"]', "Street light out on Duke Street")).toBe(true);
    expect(await fill(app, "form textarea", "The light at the corner of Duke Street has been out for a week.")).toBe(true);
    await shoot("feedback-form");
    expect(await clickByText(app, "button", "Submit Feedback")).toBe(true);
    await waitForText("Feedback submitted. Thank you.", "the thanks");
    expect(standin.services.state.civicReports).toMatchObject([
      { country: "JAM", category: "public_safety", title: "Street light out on Duke Street", state: null, city: null },
    ]);
    await shoot("feedback-sent");

    await reload(app, `document.body.textContent.includes("What type of issue?")`, 20_000);
    expect(await clickByText(app, "button", "My Reports")).toBe(true);
    await waitForText("Street light out on Duke Street", "the kept report");
    expect(await pageText(app)).toContain("Public Safety");
    await shoot("feedback-reports");
  }, 120_000);
});
