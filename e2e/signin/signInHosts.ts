// The two hosts of the sign-in page behind one small driver: Chromium on the site built for the
// stand-in, and the real app pointed at the stand-in. Scenarios speak only to this interface, so each
// runs unchanged in both.
import type { Page } from "playwright-core";
import type { StandinServer } from "../../standins/server/server";
import { launchChromium } from "../browser/chromium";
import { launchApp } from "../native/drive/launchApp";
import { serveSiteFor } from "./standinSite";

export interface SignInHost {
  /** A full page load of an address of the page's own site ("/auth/callback?token=…"). */
  open(address: string): Promise<void>;
  /** Types into the field with this label, or chooses in the select with this accessible name. */
  fill(label: string, value: string): Promise<void>;
  /** Presses the enabled button (or tab) with exactly this text, waiting for it to be there. */
  press(name: string): Promise<void>;
  waitForText(text: string): Promise<void>;
  waitForPath(pathname: string): Promise<void>;
  stored(key: string): Promise<string | null>;
  /** The value of a self-contained script expression (a promise is awaited) in the page. */
  evaluate<T>(expression: string): Promise<T>;
  close(): Promise<void>;
}

export type StartHost = (standin: StandinServer) => Promise<SignInHost>;

export const startChromiumHost: StartHost = async (standin) => {
  const site = await serveSiteFor(standin.url);
  const browser = await launchChromium();
  const page: Page = await browser.context.newPage();
  const control = (name: string) => page.getByRole("button", { name, exact: true }).or(page.getByRole("tab", { name, exact: true }));
  return {
    open: async (address) => {
      await page.goto(`${site.url}${address}`);
    },
    fill: async (label, value) => {
      const field = page.getByLabel(label, { exact: true });
      if ((await field.evaluate((element) => element.tagName)) === "SELECT") await field.selectOption(value);
      else await field.fill(value);
    },
    press: (name) => control(name).click(),
    waitForText: (text) => page.getByText(text, { exact: true }).waitFor(),
    waitForPath: (pathname) => page.waitForURL((url) => url.pathname === pathname),
    stored: (key) => page.evaluate((name) => localStorage.getItem(name), key),
    evaluate: <T>(expression: string) => page.evaluate(expression) as Promise<T>,
    close: async () => {
      await browser.close();
      await site.close();
    },
  };
};

// In the app the page is driven by scripts: a field gets its value through the element's own setter
// and an input event, as typing would, so that React sees the change.
const kFillScript = `
  const [label, value] = arguments;
  const named = [...document.querySelectorAll("label")].find((l) => l.textContent.trim() === label);
  const field = named ? (named.control ?? named.querySelector("input, select")) : document.querySelector('[aria-label="' + label + '"]');
  if (!field) return false;
  const prototype = field instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, value);
  field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  return true;`;

const kPressScript = `
  const [name] = arguments;
  const control = [...document.querySelectorAll("button, [role=tab]")].find((b) => b.textContent.trim() === name && !b.disabled);
  if (!control) return false;
  control.click();
  return true;`;

const kHasTextScript = "return [...document.querySelectorAll('body *')].some((e) => e.textContent.trim() === arguments[0]);";

export const startAppHost: StartHost = async (standin) => {
  const app = await launchApp({ standin });
  const until = (what: string, probe: () => Promise<boolean>) => app.waitFor(probe, what).then(() => undefined);
  return {
    open: async (address) => {
      await app.execute("location.assign(arguments[0]); return true;", address);
      const isThere = "return document.readyState === 'complete' && location.pathname + location.search === arguments[0]";
      await until(`the page at ${address}`, () => app.execute<boolean>(isThere, address));
    },
    fill: (label, value) => until(`the field ${label}`, () => app.execute<boolean>(kFillScript, label, value)),
    press: (name) => until(`the button ${name}`, () => app.execute<boolean>(kPressScript, name)),
    waitForText: (text) =>
      until(`the text ${text}`, () => app.execute<boolean>(kHasTextScript, text)),
    waitForPath: (pathname) =>
      until(`the path ${pathname}`, () =>
        app.execute<boolean>("return document.readyState === 'complete' && location.pathname === arguments[0]", pathname),
      ),
    stored: (key) => app.execute<string | null>("return localStorage.getItem(arguments[0])", key),
    evaluate: <T>(expression: string) =>
      app.executeAsync<T>(`const done = arguments[arguments.length - 1]; Promise.resolve(${expression}).then(done);`),
    close: () => app.stop(),
  };
};
