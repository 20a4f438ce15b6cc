// What a page shows of a failed request: the answer's `error` alone, or nothing of the raw status,
// body or engine text.
import { describe, expect, it } from "vitest";
import { ApiError } from "../../../api";
import { serverErrorText } from "./serverErrorText";

describe("a failed request's text for the page", () => {
  it.each([
    ["a refusal with its error", new ApiError(400, '{"error":"\\"to\\" must be a 0x address with 40 hexadecimal digits"}'), '"to" must be a 0x address with 40 hexadecimal digits'],
    ["a refusal about the balance", new ApiError(400, '{"error":"insufficient balance"}'), "insufficient balance"],
    ["a 500 without an error field", new ApiError(500, '{"detail":"boom"}'), null],
    ["a blank error", new ApiError(500, '{"error":"  "}'), null],
    ["an error that is not text", new ApiError(500, '{"error":{"code":1}}'), null],
    ["a body that is not JSON", new ApiError(502, "<html>Bad gateway</html>"), null],
    ["a lost connection", new TypeError("Failed to fetch"), null],
    ["an abort without its reason", new DOMException("Fetch is aborted", "AbortError"), null],
    ["the page's time limit", new DOMException("The page's time limit passed", "TimeoutError"), null],
    ["the page's own failure", new Error("Wallet SDK failed to load"), "Wallet SDK failed to load"],
    ["an error without a message", new Error(""), null],
    ["a thrown string", "nope", null],
  ])("%s reads %j", (_, error, text) => {
    expect(serverErrorText(error)).toBe(text);
  });
});
