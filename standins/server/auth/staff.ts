// Who counts as the maker's staff: the users whose phone or e-mail the stand-in was started with.
import type { RequestContext } from "../http/context";
import { HttpError } from "../http/httpError";
import type { Reply } from "../http/replies";
import type { Handler } from "../http/router";
import type { Services } from "../services";
import type { User } from "../store/state";
import { requireUser } from "./session";

export function isStaff(services: Services, user: User): boolean {
  const staff = services.options.staff;
  return (user.phone !== null && staff.includes(user.phone)) || (user.email !== null && staff.includes(user.email));
}

type StaffHandler = (ctx: RequestContext, user: User, services: Services) => Reply | Promise<Reply>;

// Signed out is 401 as everywhere; signed in without staff rights is 403.
export function forStaff(services: Services, handle: StaffHandler): Handler {
  return (ctx) => {
    const user = requireUser(services, ctx);
    if (!isStaff(services, user)) throw new HttpError(403, "Staff only");
    return handle(ctx, user, services);
  };
}
