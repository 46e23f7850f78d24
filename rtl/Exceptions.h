// Failure classes of the run-time library. Every failure carries its message
// and names its own class, because the start-up failure report prints both.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace rtl {

class Exception : public std::exception {
  public:
    // Out of line on purpose: it records the address of the code that raised
    // the failure (its caller, since the derived constructors are always
    // inlined into the raising code).
    [[gnu::noinline]] explicit Exception(std::string message);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    virtual const char* ClassName() const { return "Exception"; }
    // Address of the instruction after the call that raised this failure.
    const void* Address() const { return address_; }

  private:
    std::string message_;
    const void* address_;
};

// Each derived class forwards to Exception's constructor inline, so that the
// recorded address is the raising site and not a constructor of ours.
#define RTL_EXCEPTION_CLASS(Name, Base)                                                         \
    class Name : public Base {                                                                  \
      public:                                                                                   \
        [[gnu::always_inline]] explicit Name(std::string message) : Base(std::move(message)) {} \
        const char* ClassName() const override { return #Name; }                                \
    }

RTL_EXCEPTION_CLASS(EConvertError, Exception);
RTL_EXCEPTION_CLASS(EExternal, Exception);
RTL_EXCEPTION_CLASS(EMathError, EExternal);
RTL_EXCEPTION_CLASS(EOverflow, EMathError);
RTL_EXCEPTION_CLASS(EAbort, Exception);
RTL_EXCEPTION_CLASS(EReadError, Exception);
RTL_EXCEPTION_CLASS(EResNotFound, Exception);
RTL_EXCEPTION_CLASS(EJPEG, Exception);
RTL_EXCEPTION_CLASS(EHeapException, Exception);
RTL_EXCEPTION_CLASS(EOutOfMemory, EHeapException);

#undef RTL_EXCEPTION_CLASS

}  // namespace rtl
