// The early-access request: the form's prefill and checks, and the request sent.
export { earlyAccessProblem } from "./earlyAccess";
export { useEarlyAccess } from "./useEarlyAccess";
