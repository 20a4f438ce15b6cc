// The auth area: every sign-in path of the main API.
import type { Route } from "../http/router";
import type { Services } from "../services";
import { passkeyRoutes } from "./passkeyRoutes";
import { signInRoutes } from "./signInRoutes";

export function authRoutes(services: Services): Route[] {
  return [...signInRoutes(services), ...passkeyRoutes(services)];
}
