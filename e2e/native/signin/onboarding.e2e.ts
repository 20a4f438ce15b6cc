// The first-run wizard in the real app against the stand-in: a newly signed-in person without a name
// meets it, and finishing it stores the answers and lands on the talk screen.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { launchAppAtStandin } from "../drive/launchApp";
import { clickByText, fill, meta, pageText } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100244";

// React reads a select's choice from its change event.
function choose(app: AppSession, label: string, value: string): Promise<boolean> {
  return app.execute<boolean>(
    `const [label, value] = arguments;
     const field = document.querySelector('select[aria-label="' + label + '"]');
     if (!field) return false;
     field.value = value;
     field.dispatchEvent(new Event("change", { bubbles: true }));
     return field.value === value;`,
    label,
    value,
  );
}

describe("the first-run wizard in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const showing = (text: string) => app.waitFor(async () => (await pageText(app)).includes(text), `"${text}"`, 20_000);

  beforeAll(async () => {
    ({ standin, app } = await launchAppAtStandin({ signIn: { phone: kPhone, keepFirstRun: true } }));
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("greets an unnamed person, stores the name and place, marks onboarding done and opens the talk screen", async () => {
    await showing("Welcome to Quvo");
    await shoot(app, "onboarding-welcome");
    expect(await clickByText(app, "button", "Get Started")).toBe(true);
    await showing("What should I call you?");
    expect(await fill(app, 'input[aria-label="Your first name"]', "  Ada ")).toBe(true);
    expect(await clickByText(app, "button", "Continue")).toBe(true);
    // The desktop shell asks for the microphone itself when talking starts: Continue goes straight on.
    await showing("Enable your microphone");
    expect(await clickByText(app, "button", "Continue")).toBe(true);
    await showing("Where are you located?");
    // The place tables load when the step opens.
    await app.waitFor(() => app.execute<boolean>(`return Boolean(document.querySelector('select[aria-label="State / Province / Region"]'))`), "the state list");
    expect(await choose(app, "State / Province / Region", "CA")).toBe(true);
    await app.waitFor(() => app.execute<boolean>(`return Boolean(document.querySelector('select[aria-label="City"]'))`), "the city list");
    expect(await choose(app, "City", "Oakland")).toBe(true);
    await shoot(app, "onboarding-location");
    expect(await clickByText(app, "button", "Continue")).toBe(true);
    await showing("Here's what Quvo can do");
    await shoot(app, "onboarding-done");
    expect(await clickByText(app, "button", "Got it, let's go")).toBe(true);

    await app.waitFor(() => app.execute<boolean>("return location.pathname === '/talk'"), "the talk screen");
    await app.waitFor(async () => (await meta(app, "onboarding_done")) === "1", "the stored flag");
    expect(await meta(app, "user_name")).toBe("Ada");
    expect(JSON.parse(await meta(app, "civic_location"))).toEqual({ country: "US", state: "California", city: "Oakland" });
    expect(await app.execute<string | null>(`return localStorage.getItem("quvo_onboarding_done")`)).toBe("1");
    // The wizard has gone, and the talk screen's first-run tour greets the new person in its place.
    await app.waitFor(
      () => app.execute<boolean>(`return document.querySelector('[role="dialog"][aria-modal="true"]')?.textContent?.includes("This is Quvo") ?? false`),
      "the first-run tour",
    );
    expect(await app.execute<boolean>(`return Boolean(document.querySelector('[role="dialog"][aria-label="Welcome to Quvo"]'))`)).toBe(false);
    await shoot(app, "onboarding-then-tour");
  });
});
