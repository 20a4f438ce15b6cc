// The error lines of the phone change: the sign-in page's texts, the account page's fallback, or the
// server's own words.
import { describe, expect, it } from "vitest";
import { codeErrorMessage, startErrorMessage } from "./accountMessages";

describe("the phone change's error lines", () => {
  it.each([
    ["400: Invalid phone number", { signinKey: "invalidPhone" }],
    ['409: {"error":"This phone number belongs to another account"}', { signinKey: "invalidPhone" }],
    ['429: {"error":"Too many attempts. Request a new code."}', { signinKey: "tooManyAttempts" }],
    ["429: rate limited", { signinKey: "tooManyAttempts" }],
    ["Rate limit exceeded", { signinKey: "tooManyAttempts" }],
    ["rate_limited", { signinKey: "tooManyAttempts" }],
    ['429: {"error":"rate_limited"}', { signinKey: "tooManyAttempts" }],
    ["RATE_LIMIT_EXCEEDED", { signinKey: "tooManyAttempts" }],
    ["ratelimit", { signinKey: "tooManyAttempts" }],
    ["X-RateLimit reached", { signinKey: "tooManyAttempts" }],
    ["could not generate_a token", { text: "could not generate_a token" }],
    ["accurate figures only", { text: "accurate figures only" }],
    ["Code EXPIRED", { signinKey: "codeExpired" }],
    ['400: {"error":"Incorrect code"}', { signinKey: "incorrectCode" }],
    ["invalid code", { signinKey: "incorrectCode" }],
    ["could not generate a code", { signinKey: "incorrectCode" }],
    ["could not generate a token", { text: "could not generate a token" }],
    ["Failed to fetch", { text: "Failed to fetch" }],
    ["  ", { accountKey: "verificationFailed" }],
  ])("maps %j to %j", (text, message) => {
    expect(codeErrorMessage(text)).toEqual(message);
  });

  it.each([
    [undefined, { signinKey: "couldNotSend" }],
    ["", { signinKey: "couldNotSend" }],
    ["Invalid phone number", { signinKey: "invalidPhone" }],
  ])("answers a refused start whose error is %j with %j", (error, message) => {
    expect(startErrorMessage(error)).toEqual(message);
  });
});
