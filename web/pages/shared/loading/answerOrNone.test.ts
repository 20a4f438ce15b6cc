// A call without an answer settles to nothing, reported only when the page did not end it itself.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "../../../logging";
import { deferred, installFakeServer, reply } from "../../../test/fakeServer";
import { answerOrNone } from "./answerOrNone";

let reports: string[] = [];
let restore: DroppedFailureSink | undefined;

beforeEach(() => {
  reports = [];
  restore = reportDroppedFailuresTo((what) => reports.push(what));
});
afterEach(() => {
  if (restore) reportDroppedFailuresTo(restore);
  vi.unstubAllGlobals();
});

describe("answerOrNone", () => {
  it("hands on an answer of any status and reports nothing", async () => {
    installFakeServer(() => reply({ error: "no" }, 404));
    const answer = await answerOrNone("missions", "/missions/mine");
    expect(answer).toMatchObject({ ok: false, status: 404, answer: { error: "no" } });
    expect(reports).toEqual([]);
  });

  it("settles a call that got no answer to undefined and reports it with its area and path", async () => {
    installFakeServer(() => Promise.reject(new TypeError("Failed to fetch")));
    expect(await answerOrNone("country", "/missions/mine")).toBeUndefined();
    expect(reports).toEqual(["country: /missions/mine"]);
  });

  it("reports nothing when the page's own signal ended the call", async () => {
    const never = deferred<Response>();
    installFakeServer(() => never.promise);
    const page = new AbortController();
    const answer = answerOrNone("missions", "/missions/mine", { signal: page.signal });
    page.abort();
    expect(await answer).toBeUndefined();
    expect(reports).toEqual([]);
  });
});
