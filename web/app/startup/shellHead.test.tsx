// The document head with the page shell's own tags handed to the head manager: one title and one of
// each sharing tag on every page, the page's own where it sets them, the shell's where it does not.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { act, cleanup, render } from "@testing-library/react";
import { createMemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { SiteHead } from "../../pages/shared";
import { App } from "../App";
import { takeShellHead } from "./shellHead";

const shell = new DOMParser().parseFromString(readFileSync(join(import.meta.dirname, "../../index.html"), "utf8"), "text/html");
const kKeys = ["description", "og:title", "og:description", "og:type", "og:image", "og:image:width", "twitter:title", "twitter:description", "twitter:card"];

/** Each sharing key's contents in the head, in document order. */
function tagsInHead(): Record<string, string[]> {
  const found: Record<string, string[]> = {};
  for (const tag of document.head.querySelectorAll("meta")) {
    const key = tag.getAttribute("property") ?? tag.getAttribute("name");
    if (key) (found[key] ??= []).push(tag.getAttribute("content") ?? "");
  }
  return found;
}

const titles = () => [...document.head.querySelectorAll("title")].map((title) => title.textContent);

function renderPages(path: string) {
  const shellHead = takeShellHead(document.head);
  const router = createMemoryRouter(
    [
      { path: "/faq", element: <SiteHead title="FAQ · Quvo" description="Questions people ask." path="/faq" /> },
      { path: "/learn", element: <p>a page without a head of its own</p> },
    ],
    { initialEntries: [path] },
  );
  render(<App router={router} shellHead={shellHead} />);
  return router;
}

beforeEach(() => {
  document.head.replaceChildren(...[...shell.head.children].filter((child) => child.tagName !== "SCRIPT").map((child) => child.cloneNode(true)));
});
afterEach(() => {
  cleanup();
  document.head.replaceChildren();
});

describe("the document head", () => {
  it("holds the page's own title and tags once each, and the shell's where the page sets none", () => {
    renderPages("/faq");
    expect(titles()).toEqual(["FAQ · Quvo"]);
    const tags = tagsInHead();
    for (const key of kKeys) expect(tags[key], key).toHaveLength(1);
    expect(tags["og:title"]).toEqual(["FAQ · Quvo"]);
    expect(tags["twitter:title"]).toEqual(["FAQ · Quvo"]);
    expect(tags.description).toEqual(["Questions people ask."]);
    expect(tags["og:description"]).toEqual(["Questions people ask."]);
    expect(tags["og:image:width"]).toEqual(["1200"]);
  });

  it("keeps the shell's title and tags, once each, on a page without a head, also after leaving one with it", async () => {
    const router = renderPages("/faq");
    await act(() => router.navigate("/learn"));
    expect(titles()).toEqual(["Quvo"]);
    const tags = tagsInHead();
    for (const key of kKeys) expect(tags[key], key).toHaveLength(1);
    expect(tags["og:title"]).toEqual(["Quvo — Your AI Companion"]);
    expect(tags["twitter:description"]).toEqual(["An always-listening AI companion that sees and understands your world."]);
  });

  it("leaves the shell's other head elements where they are", () => {
    renderPages("/learn");
    expect(document.head.querySelector('meta[name="viewport"]')).not.toBeNull();
    expect(document.head.querySelector('meta[name="theme-color"]')?.getAttribute("content")).toBe("#000000");
    expect(document.head.querySelector('link[rel="manifest"]')).not.toBeNull();
  });
});
