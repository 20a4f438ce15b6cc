// A landing recorded once per tab, with its page, referrer and trimmed utm_ parameters.
import { cleanup, render } from "@testing-library/react";
import { StrictMode } from "react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { landingProperties } from "./landingEvent";
import { LandingTracker } from "./LandingTracker";
import type { Track } from "./usageEvents";

beforeEach(() => sessionStorage.clear());
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function landOn(address: string, track: Track): void {
  const router = createMemoryRouter([{ path: "*", element: <LandingTracker track={track} /> }], {
    initialEntries: [address],
  });
  render(
    <StrictMode>
      <RouterProvider router={router} />
    </StrictMode>,
  );
}

describe("landing", () => {
  it("is recorded once per tab: a reload in the same tab is not a new landing, a new tab is", () => {
    const track = vi.fn<Track>();
    landOn("/faq", track);
    cleanup();
    landOn("/faq", track);
    expect(track).toHaveBeenCalledTimes(1);
    expect(sessionStorage.getItem("quvo_landing_sent")).toBe("1");

    sessionStorage.clear();
    landOn("/download", track);
    expect(track).toHaveBeenCalledTimes(2);
    expect(track).toHaveBeenLastCalledWith("landing", expect.objectContaining({ page: "/download" }));
  });

  it("is still recorded when the tab's storage refuses access", () => {
    const refuse = () => {
      throw new DOMException("denied", "SecurityError");
    };
    vi.stubGlobal("sessionStorage", { getItem: refuse, setItem: refuse });
    const track = vi.fn<Track>();
    landOn("/", track);
    expect(track).toHaveBeenCalledWith("landing", { page: "/", referrer: "" });
  });

  it("carries the page, the referrer and only the utm_ parameters, each cut to its length", () => {
    const long = "x".repeat(600);
    const properties = landingProperties(
      { pathname: "/features/memory", search: `?utm_source=news&utm_campaign=${long}&ref=friend&utm_=bare` },
      `https://news.example/${long}`,
    );
    expect(properties).toEqual({
      page: "/features/memory",
      referrer: `https://news.example/${long}`.slice(0, 500),
      utm_source: "news",
      utm_campaign: "x".repeat(200),
      utm_: "bare",
    });
  });
});
