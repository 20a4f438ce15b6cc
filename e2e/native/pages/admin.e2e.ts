// The administration pages in the real app against the stand-in: a staff member sees every dashboard
// with the stand-in's rows; a signed-in person who is not staff lands on the talk screen.
import { beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { signInAtStandin } from "../drive/appSignIn";
import { withSignedInApp } from "../drive/launchApp";
import { call, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kStaffPhone = "+15550100555";
const kOtherPhone = "+15550100556";

describe("the administration pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const failureShot = () => shoot(app, "admin-failure");

  withSignedInApp(kStaffPhone, (started) => ({ standin, app } = started));
  beforeAll(async () => {
    standin.services.options.staff = [kStaffPhone];
    // Visits the dashboards can list: an anonymous one that clicked the download button, and the
    // staff member's own chat.
    await call(`${standin.url}/events`, "POST", { name: "cta_download_clicked", session_id: "e2e-anon-visit", properties: { placement: "hero" } });
    await call(`${standin.url}/events`, "POST", { name: "chat_started", session_id: "e2e-staff-chat" });
  });

  it("shows a staff member every dashboard with the stand-in's rows", async () => {
    await visit(app, "/admin", "Key metrics", failureShot);
    const overview = await pageText(app);
    expect(overview).toContain("Conversion funnel");
    expect(overview).toContain("web search");
    await shoot(app, "admin-overview");

    await visit(app, "/admin/users", "User ID", failureShot);
    expect(await pageText(app)).toContain("Devices");
    await shoot(app, "admin-users");

    await visit(app, "/admin/sessions", "e2e-anon", failureShot);
    expect(await pageText(app)).toContain("cta");
    await shoot(app, "admin-sessions");

    await visit(app, "/admin/events", "cta_download_clicked", failureShot);
    expect(await pageText(app)).toContain('{"placement":"hero"}');
    await shoot(app, "admin-events");

    await visit(app, "/admin/shapes", "Global catalog", failureShot);
    expect(await pageText(app)).toContain("User shapes, not yet promoted");
    const previews = await app.execute<{ count: number; loaded: number }>(
      `const images = [...document.querySelectorAll("main img")];
       return { count: images.length, loaded: images.filter((image) => image.complete && image.naturalWidth > 0).length };`,
    );
    expect(previews.count).toBeGreaterThan(9);
    await app.waitFor(
      () => app.execute<boolean>(`return [...document.querySelectorAll("main img")].every((image) => image.complete && image.naturalWidth > 0)`),
      "the shape previews to decode",
    );
    await shoot(app, "admin-shapes");

    await visit(app, "/admin/models", "By provider", failureShot);
    expect(await pageText(app)).toContain("gemini-2.5-flash");
    await shoot(app, "admin-models");

    await visit(app, "/admin/ab", "landing_headline", failureShot);
    const ab = await pageText(app);
    expect(ab).toContain("leading");
    expect(ab).toContain("download_button");
    await shoot(app, "admin-ab");
  });

  it("sends a signed-in person who is not staff to the talk screen without showing a dashboard", async () => {
    const other = await signInAtStandin(standin, kOtherPhone);
    await app.execute(
      `localStorage.setItem("quvo_token", arguments[0]); localStorage.setItem("quvo_refresh_token", arguments[1]);`,
      other.access,
      other.refresh,
    );
    // The check runs when the frame mounts: leave the admin pages first, as a person switching accounts would.
    for (const route of ["/documents", "/admin/users"]) {
      const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
      expect(answer.ok).toBe(true);
      if (route === "/documents") await app.waitFor(async () => new URL(await app.url()).pathname === route, route);
    }
    await app.waitFor(async () => new URL(await app.url()).pathname === "/talk", "the talk screen");
    expect(await pageText(app)).not.toContain("User ID");
  });
});
