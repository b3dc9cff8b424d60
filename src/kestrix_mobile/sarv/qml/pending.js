.pragma library

// Calls `done` with the value of `pending` once it is there: a JavaScript promise, a
// PendingAction of C++ (its result, also when it settled before this call; a failure gives
// undefined) or a plain value (at once). A PendingAction's answer reaches `done` only while
// `owner` (the item whose handler `done` is) still exists.
function whenDone(pending, owner, done) {
    if (pending && typeof pending.then === "function") {
        pending.then(done, function() { done(undefined) })
    } else if (pending && pending.settled !== undefined && pending.finished !== undefined) {
        pending.whenSettled(owner, function() { done(pending.hasFailed ? undefined : pending.result) })
    } else {
        done(pending)
    }
}
