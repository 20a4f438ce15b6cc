// The account and profile pages in the real app against the stand-in, signed in: what the server
// holds shows up, switches and fields reach it and stay after a reload, the export lands in the
// download folder, and the profile follows a language chosen on the account page.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { signInAtStandin, skipFirstRun, type Tokens } from "../drive/appSignIn";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { reload } from "../drive/reload";
import { shooterFor } from "../drive/screenshots";
import { call } from "../drive/standinCalls";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100088";
const kThisDevice = "fp-e2e-this-desktop";
// Where the screenshots go for a person to look at, when a run names a folder.
const kShotFolder = process.env.QUVO_E2E_SHOTS ?? "";

// The page is driven as a person would: fields get their value through the element's own setter and
// an input event, buttons are found by their text or accessible name.
const kPage = {
  hasText: "return [...document.querySelectorAll('body *')].some((e) => e.textContent.trim() === arguments[0]);",
  hasSuggestion: "return [...document.querySelectorAll('li')].some((li) => li.querySelector('button') && li.textContent.includes(arguments[0]));",
  headings: "return [...document.querySelectorAll(arguments[0])].map((h) => h.textContent.trim());",
  press: `const [name] = arguments;
    const control = [...document.querySelectorAll("button")].find(
      (b) => !b.disabled && (b.textContent.trim() === name || b.getAttribute("aria-label") === name));
    if (!control) return false;
    control.click();
    return true;`,
  pressIn: `const [region, name] = arguments;
    const section = [...document.querySelectorAll("section")].find((s) => s.querySelector("h2")?.textContent.trim() === region);
    const control = section && [...section.querySelectorAll("button")].find((b) => !b.disabled && b.textContent.trim() === name);
    if (!control) return false;
    control.click();
    return true;`,
  fill: `const [label, value] = arguments;
    const named = [...document.querySelectorAll("label")].find((l) => l.firstChild?.textContent.trim() === label);
    const field = named ? named.querySelector("input, select, textarea") : document.querySelector('[aria-label="' + label + '"]');
    if (!field) return false;
    const prototype = Object.getPrototypeOf(field);
    Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, value);
    field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
    return true;`,
  canRemoveDevice: `const section = [...document.querySelectorAll("section")].find((s) => s.querySelector("h2")?.textContent.trim() === "Devices");
    return !!section && [...section.querySelectorAll("button")].some((b) => !b.disabled && b.textContent.trim() === "Remove");`,
  // The characters of `wanted` inside the first element `within` finds that holds it, spaces left out,
  // in the order they stand on screen from left to right.
  shownLeftToRight: `const [wanted, within] = arguments;
    for (const root of document.querySelectorAll(within)) {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      const chars = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode())
        for (let i = 0; i < node.data.length; i += 1) chars.push({ node, i, c: node.data[i] });
      const at = chars.map((char) => char.c).join("").indexOf(wanted);
      if (at < 0) continue;
      return chars.slice(at, at + wanted.length).filter((char) => char.c.trim() !== "").map(({ node, i, c }) => {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        return { c, x: range.getBoundingClientRect().left };
      }).sort((a, b) => a.x - b.x).map((char) => char.c).join("");
    }
    return null;`,
  switchState: "const s = document.querySelector('[role=switch][aria-label=\"' + arguments[0] + '\"]'); return s ? s.getAttribute('aria-checked') : null;",
  options: `const named = [...document.querySelectorAll("label")].find((l) => l.firstChild?.textContent.trim() === arguments[0]);
    return named ? [...named.querySelector("select").options].map((o) => o.value) : null;`,
};

describe("the account and profile pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  let tokens: Tokens;

  const until = (what: string, probe: () => Promise<boolean>, timeoutMs?: number) => app.waitFor(probe, what, timeoutMs);
  const seeText = (text: string) => until(`"${text}" on the page`, () => app.execute<boolean>(kPage.hasText, text));
  const press = (name: string) => until(`the button "${name}"`, () => app.execute<boolean>(kPage.press, name));
  const pressIn = (region: string, name: string) =>
    until(`"${name}" in ${region}`, () => app.execute<boolean>(kPage.pressIn, region, name));
  const fill = (label: string, value: string) => until(`the field "${label}"`, () => app.execute<boolean>(kPage.fill, label, value));
  const open = async (address: string) => {
    await app.execute("location.assign(arguments[0]); return true;", address);
    await until(`the page at ${address}`, () =>
      app.execute<boolean>("return document.readyState === 'complete' && location.pathname === arguments[0]", address),
    );
  };
  const shoot = shooterFor(() => app);
  const userOf = () => standin.services.state.users.find((user) => user.phone === kPhone)!;

  beforeAll(async () => {
    standin = await startTestStandin();
    home = makeHome("account");
    app = await launchApp({ home, standin, testHooks: true });
    expect(await skipFirstRun(app)).toBe(true);
    tokens = await signInAtStandin(standin, kPhone);
    await call(`${standin.url}/auth/device`, "POST", { fingerprint: "fp-e2e-phone", name: "Safari on iPhone" }, tokens.access);
    await call(`${standin.url}/auth/device`, "POST", { fingerprint: kThisDevice, name: "Quvo on Linux" }, tokens.access);
    const facts = { full_name: "Ana López", city: "Lima", skills: "Chess, Running, , Baking", occupation: "Chef" };
    const ready = await app.executeAsync<boolean | string>(
      `const [access, refresh, device, facts, done] = arguments;
       localStorage.setItem("quvo_token", access);
       localStorage.setItem("quvo_refresh_token", refresh);
       localStorage.setItem("quvo_device_fingerprint", device);
       window.dispatchEvent(new Event("storage"));
       const memory = window.__QUVO_TEST__.memory;
       memory.deriveCipherKey(access)
         .then(() => memory.localStore.setMeta("profile", JSON.stringify(facts)))
         .then(() => done(true), (e) => done(String(e)));`,
      tokens.access,
      tokens.refresh,
      kThisDevice,
      facts,
    );
    expect(ready).toBe(true);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    await removeHome(home);
  });

  it("shows the account from the stand-in: headings, the masked number, this device and the referral link", async () => {
    await open("/account");
    await seeText("Phone number");
    await seeText("Invite");
    const headings = await app.execute<string[]>(kPage.headings, "main h2");
    expect(headings).toEqual(
      expect.arrayContaining(["Invite", "Phone number", "Email", "Notifications", "Devices", "Your data", "Language", "Data Access", "Sync", "Danger zone"]),
    );
    await seeText("+1 *** *** 0088");
    await seeText("(this device)");
    const referral = (await (await fetch(`${standin.url}/referral`, { headers: { Authorization: `Bearer ${tokens.access}` } })).json()) as { url: string };
    const shown = await app.execute<string>("return document.querySelector('[aria-label=\"Your referral link\"]').value");
    expect(shown).toBe(referral.url);
    await shoot("account");
  });

  it("keeps a device whose removal the server refused, and drops it once the server removes it", async () => {
    const devices = standin.services.state.devices;
    const phone = devices.findIndex((device) => device.fingerprint === "fp-e2e-phone");
    const [removedElsewhere] = devices.splice(phone, 1);
    await seeText("Safari on iPhone");
    await pressIn("Devices", "Remove");
    await until("the removal asked of the stand-in", async () =>
      standin.requestLog.list().some((request) => request.method === "DELETE" && request.path === "/auth/devices/fp-e2e-phone"),
    );
    await until("the removal answered", () => app.execute<boolean>(kPage.canRemoveDevice));
    await seeText("Safari on iPhone");
    await shoot("account-device-refused", "Devices");
    devices.push(removedElsewhere!);
    await pressIn("Devices", "Remove");
    await until("the device gone", async () => !(await app.execute<boolean>(kPage.hasText, "Safari on iPhone")));
    expect(devices.some((device) => device.fingerprint === "fp-e2e-phone")).toBe(false);
  });

  it("saves the SMS switch, which is still on after a reload", async () => {
    expect(await app.execute(kPage.switchState, "SMS")).toBe("false");
    await until("the SMS switch", () => app.execute<boolean>("document.querySelector('[role=switch][aria-label=\"SMS\"]').click(); return true;"));
    await seeText("Saved");
    expect(standin.services.state.notificationPrefs[userOf().id]).toEqual({ sms_enabled: true, email_enabled: true });
    await reload(app);
    await seeText("Phone number");
    await until("the SMS switch on", async () => (await app.execute(kPage.switchState, "SMS")) === "true");
  });

  it("adds an e-mail address", async () => {
    await fill("Email address", "ana.lopez@example.com");
    await press("Add email");
    await seeText("Email updated.");
    await seeText("ana.lopez@example.com");
    expect(userOf().email).toBe("ana.lopez@example.com");
  });

  it("saves the export in the download folder", async () => {
    await press("Export my data");
    const name = `quvo-data-export-${new Date().toISOString().slice(0, 10)}.json`;
    const folders = [path.join(home, "Downloads"), home];
    const file = await app.waitFor(
      async () => folders.map((folder) => path.join(folder, name)).find((candidate) => existsSync(candidate)),
      `${name} in ${folders.join(" or ")}`,
    );
    const exported = await app.waitFor(async () => {
      try {
        return JSON.parse(readFileSync(file, "utf8")) as { account: { phone_number: string; email: string } };
      } catch {
        return undefined;
      }
    }, "the whole export");
    expect(exported.account).toMatchObject({ phone_number: kPhone, email: "ana.lopez@example.com" });
    expect(readFileSync(file, "utf8")).toContain('\n  "account": {');
  });

  it("syncs on request and says when", async () => {
    await press("Sync Now");
    await until("Last synced", () =>
      app.execute<boolean>("return [...document.querySelectorAll('p')].some((p) => p.textContent.startsWith('Last synced '))"),
    );
    await shoot("account-after");
    await shoot("account-sync", "Sync");
  });

  it("offers learned facts, keeps a dismissal, and sends the name to the server", async () => {
    await open("/profile");
    await seeText("From your conversations");
    const seeSuggestion = (value: string) =>
      until(`the suggestion ${value}`, () => app.execute<boolean>(kPage.hasSuggestion, value));
    await seeSuggestion("Chess");
    await seeSuggestion("Baking");
    await pressInSuggestion("Chess", "Dismiss");
    await reload(app);
    await seeText("From your conversations");
    await seeSuggestion("Running");
    expect(await app.execute<boolean>(kPage.hasSuggestion, "Chess")).toBe(false);
    await pressInSuggestion("Ana López", "Add");
    await press("Save");
    await until("the name at the stand-in", async () => userOf().firstName === "Ana" && userOf().lastName === "López");
    await seeText("AL");
  });

  it("lists each category's skills in the skill dialog and adds Strength", async () => {
    await pressIn("Skills", "+ Add");
    await seeText("Add skill");
    const categories = (await app.execute<string[]>(kPage.options, "Category"))!;
    expect(categories).toHaveLength(20);
    const counts: Record<string, number> = {};
    for (const category of categories) {
      await fill("Category", category);
      counts[category] = ((await app.execute<string[]>(kPage.options, "Skill")) ?? []).length - 1;
    }
    expect(counts).toMatchObject({ Physical: 16, Social: 22, "Entertainment & Recreation": 7 });
    expect(Object.values(counts).reduce((sum, count) => sum + count, 0)).toBe(287);
    await fill("Category", "Physical");
    await fill("Skill", "Strength");
    await press("Next");
    await seeText("Years of experience (optional)");
    await shoot("profile-skill-dialog");
    await press("Add to profile");
    await seeText("Physical · Intermediate");
    await shoot("profile");
    await app.execute(
      "document.querySelector('path[aria-label=\"Strength\"]').dispatchEvent(new MouseEvent('click', { bubbles: true })); return true;",
    );
    await seeText("Edit proficiency");
    await shoot("profile-skill-card", "Strength");
  });

  it("follows the shell's navigate event to the profile, in Japanese, after 日本語 is chosen on the account page", async () => {
    await open("/account");
    await seeText("Language");
    // The mark goes with the English page, so the wait is for the page the choice reloads.
    await app.execute("window.__beforeChoice = true; return true;");
    await fill("Language", "ja");
    await until("the Japanese account page", () =>
      app.execute<boolean>("return !window.__beforeChoice && document.documentElement.lang === 'ja'"), 20_000);
    await seeText("アカウント");
    await seeText("招待");
    await shoot("account-ja");
    // The English page's last work (its Japanese texts arriving after the reload began) runs within a
    // moment of the new page's first screen, and nothing marks its end: the page is watched that long.
    // It must not leave the new page deaf to the tray and the menus, whose event opens the profile.
    await expectToHold(async () => (await app.execute<string>("return location.pathname")) === "/account", "the account page", 2_000);
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: "/profile" });
    expect(answer.ok).toBe(true);
    await until("the profile from the shell's event", async () => (await app.execute<string>("return location.pathname")) === "/profile");
    await seeText("プロフィール");
    await seeText("学歴");
    await seeText("筋力");
    expect(await app.execute<string>("return document.documentElement.lang")).toBe("ja");
    await shoot("profile-ja");
  });

  it("keeps the masked number and the number a code went to in their order in Arabic", async () => {
    await app.execute('localStorage.setItem("quvo_locale", "ar"); return true;');
    await open("/account");
    expect(await app.execute<string>("return document.documentElement.dir")).toBe("rtl");
    const shown = (wanted: string, within: string) =>
      until(`${wanted} on the page`, async () => (await app.execute<string | null>(kPage.shownLeftToRight, wanted, within)) !== null).then(() =>
        app.execute<string>(kPage.shownLeftToRight, wanted, within));
    expect(await shown("+1 *** *** 0088", "section")).toBe("+1******0088");
    await press("تغيير");
    await until("the new number's field", () =>
      app.execute<boolean>(`const field = document.querySelector("input[type=tel]"); if (!field) return false;
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, "+1 555 010 2222");
        field.dispatchEvent(new Event("input", { bubbles: true })); return true;`));
    await press("إرسال الرمز");
    expect(await shown("+1 555 010 2222", "section p")).toBe("+15550102222");
    await shoot("account-ar-code-sent");
    await press("إلغاء");
    await app.execute('localStorage.removeItem("quvo_locale"); return true;');
  });

  async function pressInSuggestion(value: string, name: string) {
    await until(`"${name}" beside ${value}`, () =>
      app.execute<boolean>(
        `const [value, name] = arguments;
         const row = [...document.querySelectorAll("li")].find((li) => li.textContent.includes(value) && li.querySelector("button"));
         const control = row && [...row.querySelectorAll("button")].find((b) => b.textContent.trim() === name);
         if (!control) return false;
         control.click();
         return true;`,
        value,
        name,
      ),
    );
  }
});

// Kept so that a folder given for screenshots is listed at the end of a run.
afterAll(() => {
  if (kShotFolder && existsSync(kShotFolder)) console.info(`[e2e] screenshots: ${readdirSync(kShotFolder).join(", ")}`);
});
